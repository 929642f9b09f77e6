// Simplex noise in three dimensions.

// A gradient for a point of the lattice, each component from -1 to 1.
vec3 snoiseGradient(vec3 latticePoint)
{
    vec3 p = fract(latticePoint * vec3(.1373, .1129, .0941) + .37);
    p += dot(p, p.yxz + 31.37);
    return fract((p.xxy + p.yzz) * p.zyx) * 2. - 1.;
}

// What one corner of the simplex adds at a position.
float snoiseCorner(vec3 position, vec3 latticePoint)
{
    vec3 offset = position - (latticePoint - dot(latticePoint, vec3(1. / 6.)));
    float reach = max(.5 - dot(offset, offset), 0.);
    reach *= reach;
    return reach * reach * dot(snoiseGradient(latticePoint), offset);
}

// About -1 to 1.
float snoise3D1D(vec3 position)
{
    vec3 skewed = position + dot(position, vec3(1. / 3.));
    vec3 cell = floor(skewed);
    vec3 within = skewed - cell;

    // The simplex runs across its cell along the axes in descending order of the position within.
    vec3 isAhead = vec3(within.x >= within.y, within.y >= within.z, within.z > within.x);
    vec3 isNotBehind = 1. - isAhead.zxy;
    return 76. * (snoiseCorner(position, cell) + snoiseCorner(position, cell + min(isAhead, isNotBehind))
                  + snoiseCorner(position, cell + max(isAhead, isNotBehind)) + snoiseCorner(position, cell + 1.));
}

vec2 snoise3D2D(vec3 position)
{
    return vec2(snoise3D1D(position), snoise3D1D(position + vec3(41.7, -23.3, 17.9)));
}

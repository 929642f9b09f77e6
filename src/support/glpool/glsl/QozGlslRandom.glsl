// Three values from 0 to 1 that depend on the coordinate alone, and are unrelated for coordinates a pixel apart.
// There is no sine in it: on a software renderer that would cost more than all the rest of a frame.
vec3 QozGlsl_random2D3D(vec2 coordinate)
{
    vec3 p = fract(coordinate.xyx * vec3(419.31, 371.93, 293.57));
    p += dot(p, p.yxz + 31.37);
    return fract((p.xxy + p.yzz) * p.zyx);
}

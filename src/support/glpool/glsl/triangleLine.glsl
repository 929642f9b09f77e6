// A geometry stage that draws each line segment as a band.

include(facingQuad)

void main()
{
    vec3 facing = cameraAxes()[2];
    vec3 across = cross(facing, positionForGeometry[1].xyz - positionForGeometry[0].xyz);
    if (across == vec3(0.))
        return;
    across = normalize(across);
    mat3 axes = mat3(cross(across, facing), across, facing);

    for (int side = 0; side < 2; ++side) {
        vec2 reach = vec2(0., side * 2 - 1);
        emitCorner(positionForGeometry[0], textureCoordinateForGeometry[0], axes, reach, vec2(0., side));
        emitCorner(positionForGeometry[1], textureCoordinateForGeometry[1], axes, reach, vec2(1., side));
    }
    EndPrimitive();
}

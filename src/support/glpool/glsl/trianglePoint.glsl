// A geometry stage that draws each point as a square.

include(facingQuad)

void main()
{
    mat3 axes = cameraAxes();
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(i % 2, i / 2);
        emitCorner(positionForGeometry[0], textureCoordinateForGeometry[0], axes, corner * 2. - 1., corner);
    }
    EndPrimitive();
}

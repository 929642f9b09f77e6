// What the geometry stages share: emitting the corners of a quad that faces the camera, in the scene's space.

include(QozGlslProjection)

uniform float primitiveHalfSize;
uniform bool hasTextureCoordinates;

in vec4 positionForGeometry[];
in vec4 textureCoordinateForGeometry[];

out vec4 fragmentTextureCoordinate;
out vec4 vertexPosition;
out mat3 vertexPlaneToWorld;

// Its columns point to the camera's right, to its top, and against its line of sight.
mat3 cameraAxes()
{
    mat3 axes = transpose(mat3(cameraMatrixInverse));
    return mat3(normalize(axes[0]), normalize(axes[1]), normalize(axes[2]));
}

// The corner lies `reach` half sizes along `axes` from a vertex. Without texture coordinates of the mesh's own, it
// gets `corner`.
void emitCorner(vec4 position, vec4 textureCoordinate, mat3 axes, vec2 reach, vec2 corner)
{
    vec4 cornerPosition = position + vec4(axes * vec3(reach * primitiveHalfSize, 0.), 0.);
    vertexPosition = cornerPosition;
    vertexPlaneToWorld = axes;
    fragmentTextureCoordinate = hasTextureCoordinates ? textureCoordinate : vec4(corner, 0., 0.);
    gl_Position = QozGlsl_projectPosition(cornerPosition);
    EmitVertex();
}

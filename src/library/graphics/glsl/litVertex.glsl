#version 120
include(QozGlslProjection)

uniform mat4 modelviewMatrix;
attribute vec4 position;
attribute vec4 normal;
attribute vec4 tangent;
attribute vec4 bitangent;
attribute vec4 textureCoordinate;
varying vec4 vertexPosition;
varying mat3 vertexPlaneToWorld;
varying vec4 fragmentTextureCoordinate;

// An attribute that the mesh lacks is zero, and stays so.
vec3 worldDirection(vec3 direction)
{
    vec3 turned = mat3(modelviewMatrix) * direction;
    return turned == vec3(0.) ? turned : normalize(turned);
}

void main()
{
    vertexPosition = modelviewMatrix * position;
    vertexPlaneToWorld = mat3(worldDirection(tangent.xyz), worldDirection(-bitangent.xyz), worldDirection(normal.xyz));
    fragmentTextureCoordinate = textureCoordinate;
    gl_Position = QozGlsl_projectPosition(vertexPosition);
}

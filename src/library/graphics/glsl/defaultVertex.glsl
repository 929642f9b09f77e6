#version 120
include(QozGlslProjection)

uniform mat4 modelviewMatrix;
attribute vec4 position;
attribute vec4 textureCoordinate;
varying vec4 fragmentTextureCoordinate;

void main()
{
    fragmentTextureCoordinate = textureCoordinate;
    gl_Position = QozGlsl_projectPosition(modelviewMatrix * position);
}

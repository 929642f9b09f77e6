#version 120
include(QozGlslProjection)

uniform mat4 modelviewMatrix;
attribute vec4 position;
attribute vec4 textureCoordinate;
varying vec4 fragmentTextureCoordinate;

void main()
{
    fragmentTextureCoordinate = vec4(textureCoordinate.x, 1. - textureCoordinate.y, textureCoordinate.zw);
    gl_Position = QozGlsl_projectPosition(modelviewMatrix * position);
}

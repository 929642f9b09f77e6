#version 120
include(QozGlslProjection)

uniform mat4 modelviewMatrix;
attribute vec4 position;

void main()
{
    gl_Position = QozGlsl_projectPosition(modelviewMatrix * position);
}

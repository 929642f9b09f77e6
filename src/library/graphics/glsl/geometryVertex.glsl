#version 120
// For points and lines. The geometry stage widens them in the scene's space, where the lights are, and projects them.

uniform mat4 modelviewMatrix;
attribute vec4 position;
attribute vec4 textureCoordinate;
varying vec4 positionForGeometry;
varying vec4 textureCoordinateForGeometry;

void main()
{
    positionForGeometry = modelviewMatrix * position;
    textureCoordinateForGeometry = textureCoordinate;
    gl_Position = positionForGeometry;
}

#version 120

// Stretches the unit quad over the drawing area, in front of everything else.

uniform float aspectRatio;
attribute vec4 position;
varying vec2 scenePosition;

void main()
{
    vec2 corner = 2. * position.xy;
    scenePosition = corner / vec2(1., aspectRatio);
    gl_Position = vec4(corner, -1., 1.);
}

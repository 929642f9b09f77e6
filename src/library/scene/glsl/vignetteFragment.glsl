#version 120

// Black outside a circle. At sharpness 0 the fade starts in the centre; at 1 it is a pixel wide.

uniform float radius;
uniform float sharpness;
uniform vec2 viewportSize;
varying vec2 scenePosition;

void main()
{
    float softness = max(radius * (1. - clamp(sharpness, 0., 1.)), 1. / viewportSize.x);
    gl_FragColor = vec4(0., 0., 0., smoothstep(radius - softness, radius + softness, length(scenePosition)));
}

#version 120

uniform vec4 color;
uniform float sharpness;
varying vec4 fragmentTextureCoordinate;

void main()
{
    float dist = distance(fragmentTextureCoordinate.xy, vec2(.5));
    float delta = fwidth(dist);
    gl_FragColor = mix(color, vec4(0.), smoothstep(sharpness / 2. - delta, 1. - sharpness / 2. + delta, dist * 2.));
}

#version 120
// A gradient of one colour. It often fills the window and then decides the cost of a frame: add nothing here.
include(QozGlslRandom)

uniform vec4 color;
uniform float noiseAmount;
varying vec4 fragmentTextureCoordinate;

void main()
{
    gl_FragColor = color + vec4((QozGlsl_random2D3D(fragmentTextureCoordinate.xy) - .5) * noiseAmount, 0.);
}

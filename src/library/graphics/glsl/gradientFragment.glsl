#version 120
include(QozGlslAlpha)
include(QozGlslRandom)

uniform sampler2D gradientStrip;
uniform float gradientCount;
uniform float noiseAmount;
varying vec4 fragmentTextureCoordinate;

// 0 at the first colour and 1 at the last. Defined by the text that is appended to this one.
float gradientPosition(vec2 st);

void main()
{
    vec2 st = fragmentTextureCoordinate.xy;
    float index = clamp(gradientPosition(st), 0., 1.) * (gradientCount - 1.);
    index = floor(index) + smoothstep(0., 1., fract(index));

    vec4 color = QozGlsl_sample(gradientStrip, vec2((index + .5) / gradientCount, .5));
    QozGlsl_discardInvisible(color.a);
    gl_FragColor = color + vec4((QozGlsl_random2D3D(st) - .5) * noiseAmount, 0.);
}

#version 120
include(QozGlslAlpha)
include(noise3D)

uniform sampler2D colorBuffer;
uniform vec2 viewportSize;
uniform vec4 color;
uniform float noiseTime;
uniform float noiseAmount;
uniform float noiseScale;
uniform float chromaticAberration;
uniform int iterations;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec2 behind = gl_FragCoord.xy / viewportSize;
    float spread = chromaticAberration / 3.;
    vec4 sum = vec4(0.);
    for (int i = 0; i < iterations; ++i) {
        vec3 place = vec3(fragmentTextureCoordinate.x + float(i), fragmentTextureCoordinate.y, noiseTime);
        vec2 offset = snoise3D2D(place * noiseScale) * noiseAmount;
        sum += QozGlsl_sample(colorBuffer, behind + offset * (1. - spread)) * vec4(1., 0., 0., 1. / 3.);
        sum += QozGlsl_sample(colorBuffer, behind + offset) * vec4(0., 1., 0., 1. / 3.);
        sum += QozGlsl_sample(colorBuffer, behind + offset * (1. + spread)) * vec4(0., 0., 1., 1. / 3.);
    }
    gl_FragColor = color * sum / float(iterations);
}

#version 120
// One pass of a Gaussian of nine taps, which linear filtering folds into five samples.
include(QozGlslAlpha)

uniform sampler2D texture;
uniform vec2 size;      // Of the output, in pixels.
uniform float inset;    // The margin of the output around the input, in pixels.
uniform vec2 direction;
varying vec4 fragmentTextureCoordinate;

const float offset[3] = float[](0., 1.3846153846, 3.2307692308);
const float weight[3] = float[](.227027027, .3162162162, .0702702703);

void main()
{
    vec2 uv = (fragmentTextureCoordinate.xy * size - inset) / (size - inset * 2.);
    vec4 sum = QozGlsl_sample(texture, uv) * weight[0];
    for (int i = 1; i < 3; ++i) {
        vec2 reach = direction * offset[i] / size;
        sum += (QozGlsl_sample(texture, uv + reach) + QozGlsl_sample(texture, uv - reach)) * weight[i];
    }
    gl_FragColor = sum;
}

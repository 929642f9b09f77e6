#version 120

uniform sampler2D image;
uniform sampler2D gradientStrip;
uniform float gradientCount;
uniform float amount;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec4 original = texture2D(image, fragmentTextureCoordinate.xy);
    float brightness = original.a > 0. ? dot(original.rgb / original.a, vec3(.299, .587, .114)) : 0.;
    float index = clamp(brightness, 0., 1.) * (gradientCount - 1.);
    vec4 mapped = texture2D(gradientStrip, vec2((index + .5) / gradientCount, .5));
    gl_FragColor = mix(original, mapped * original.a, amount);
}

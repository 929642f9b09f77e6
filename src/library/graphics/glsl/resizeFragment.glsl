#version 120
include(QozGlslAlpha)

uniform sampler2D texture;
uniform vec2 scale;
uniform vec2 offset;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec2 uv = (fragmentTextureCoordinate.xy - offset) * scale;
    gl_FragColor = uv == clamp(uv, 0., 1.) ? QozGlsl_sample(texture, uv) : vec4(0.);
}

#version 120
include(QozGlslAlpha)

uniform sampler2DRect texture;
uniform vec2 textureSize;
uniform float alpha;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec4 color = QozGlsl_sampleRect(texture, fragmentTextureCoordinate.xy * textureSize) * alpha;
    QozGlsl_discardInvisible(color.a);
    gl_FragColor = color;
}

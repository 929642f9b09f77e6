#version 120
include(QozGlslAlpha)

uniform sampler2D texture;
uniform float alpha;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec4 color = QozGlsl_sample(texture, fragmentTextureCoordinate.xy) * alpha;
    QozGlsl_discardInvisible(color.a);
    gl_FragColor = color;
}

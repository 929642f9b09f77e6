#version 120
include(QozGlslAlpha)
include(lighting)

uniform sampler2D texture;
uniform float alpha;
uniform vec4 specularColor;
uniform float specularPower;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec4 color = QozGlsl_sample(texture, fragmentTextureCoordinate.xy) * alpha;
    QozGlsl_discardInvisible(color.a);
    gl_FragColor = shadeSurface(color, specularColor, specularPower, vec3(0., 0., 1.));
}

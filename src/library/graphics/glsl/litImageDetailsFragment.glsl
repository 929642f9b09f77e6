#version 120
include(QozGlslAlpha)
include(lighting)

uniform sampler2D texture;
uniform float alpha;
uniform sampler2D specularImage;
uniform sampler2D normalImage;
varying vec4 fragmentTextureCoordinate;

void main()
{
    vec2 st = fragmentTextureCoordinate.xy;
    vec4 color = QozGlsl_sample(texture, st) * alpha;
    QozGlsl_discardInvisible(color.a);

    vec4 specularColor = texture2D(specularImage, st);
    vec4 normalColor = texture2D(normalImage, st);
    vec3 normal = normalize(vec3(2. * normalColor.rg - 1., normalColor.b));
    gl_FragColor = shadeSurface(color, specularColor, 1. / (1.0001 - specularColor.a), normal);
}

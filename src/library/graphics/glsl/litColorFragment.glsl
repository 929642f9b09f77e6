#version 120
include(lighting)

uniform vec4 diffuseColor;
uniform vec4 specularColor;
uniform float specularPower;

void main()
{
    gl_FragColor = shadeSurface(diffuseColor, specularColor, specularPower, vec3(0., 0., 1.));
}

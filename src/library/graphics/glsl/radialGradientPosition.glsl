// Completes gradientFragment.glsl.

uniform vec2 center;
uniform float radius;
uniform vec2 scale;

float gradientPosition(vec2 st)
{
    return radius > 0. ? distance(center * scale, st * scale) / radius : 1.;
}

// Completes gradientFragment.glsl.

uniform vec2 start;
uniform vec2 end;

float gradientPosition(vec2 st)
{
    vec2 run = end - start;
    float along = dot(st - start, run);
    return along > 0. ? along / dot(run, run) : 0.;
}

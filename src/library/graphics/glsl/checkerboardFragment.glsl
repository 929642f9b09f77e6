#version 120

varying vec4 fragmentTextureCoordinate;

const float frequency = 8.;

void main()
{
    vec2 st = fragmentTextureCoordinate.xy;
    vec3 light = vec3(1. - st.s, st.t, 1.);
    vec3 dark = light - .25;

    // Never 0, as it would be across a point or a line with one texture coordinate.
    vec2 filterWidth = max(fwidth(st) * frequency, .000001);
    vec2 within = fract(st * frequency);
    vec2 p = smoothstep(vec2(.5), filterWidth + .5, within) + (1. - smoothstep(vec2(0.), filterWidth, within));
    gl_FragColor = vec4(mix(light, dark, p.x * p.y + (1. - p.x) * (1. - p.y)), 1.);
}

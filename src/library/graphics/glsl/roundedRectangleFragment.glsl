#version 120

uniform vec4 color;
uniform float sharpness;
uniform float roundness;
uniform float aspect;
varying vec4 fragmentTextureCoordinate;

// How far `st` lies outside the rectangle from `low` to `high` on which the corners' circles are centred.
float distanceOutside(vec2 st, vec2 low, vec2 high)
{
    bool isBesideCorner = (st.s > high.s || st.s < low.s) && (st.t > high.t || st.t < low.t);
    if (isBesideCorner) {
        vec2 center = vec2(st.s > high.s ? high.s : low.s, st.t > high.t ? high.t : low.t);
        return length((st - center) * vec2(aspect, 1.));
    }

    // Two diagonals part the four sides.
    float softness = 1. - sharpness;
    float diagonal = (st.s - .5) * (1. - softness * softness);
    if (st.t < .5 + diagonal)
        return st.t > .5 - diagonal ? (st.s - high.s) * aspect : low.t - st.t;
    return st.t > .5 - diagonal ? st.t - high.t : (low.s - st.s) * aspect;
}

void main()
{
    float rounding = max(1. - sharpness, min(aspect, roundness));
    float diameter = max(rounding / 2., .001);
    vec2 radius = vec2(diameter / 2. / aspect, diameter / 2.);
    float dist = distanceOutside(fragmentTextureCoordinate.xy, .25 + radius, .75 - radius) / diameter;

    // The distance jumps at the diagonals, which are no edges to smooth.
    float delta = fwidth(dist) / 2.;
    if ((rounding < .1 && delta > 3.) || (rounding > .1 && delta > .1))
        delta = 0.;

    // GLSL leaves smoothstep undefined between equal edges.
    float inner = sharpness / 2. - delta;
    float outer = max(1. - inner, inner + .000001);
    gl_FragColor = mix(color, vec4(0.), smoothstep(inner, outer, dist));
}

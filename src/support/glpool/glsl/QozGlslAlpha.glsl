// Reading images, whose colours are premultiplied.

vec4 QozGlsl_sample(sampler2D image, vec2 coordinate)
{
    return texture2D(image, coordinate);
}

vec4 QozGlsl_sampleRect(sampler2DRect image, vec2 texel)
{
    return texture2DRect(image, texel);
}

// Keeps what would round to an alpha of 0 from writing depth.
void QozGlsl_discardInvisible(float alpha)
{
    if (alpha < .5 / 255.)
        discard;
}

// The ready-made shaders. Making one needs no context, but for a gradient of several colours.
#pragma once

#include "library/graphics/QozShader.h"

extern "C" {

// For points, lines and triangles.

/// A checkerboard. Always the same shader, which is never freed.
QozShader QozShader_makeDefaultShader();

QozShader QozShader_makeUnlitColorShader(QozColor color);
QozShader QozShader_makeUnlitImageShader(QozImage image, QozReal alpha);
QozShader QozShader_makeLitColorShader(QozColor diffuseColor, QozColor highlightColor, QozReal shininess);

/// Both give null if an image is null.
QozShader QozShader_makeLitImageShader(QozImage image, QozReal alpha, QozColor highlightColor, QozReal shininess);
QozShader QozShader_makeLitImageDetailsShader(QozImage image, QozImage specularImage, QozImage normalImage,
                                              QozReal alpha);

/// Lit, with a white highlight.
QozShader QozShader_make_QozColor(QozColor color);
QozShader QozShader_make_QozImage(QozImage image);

QozShader QozShader_makeFrostedGlassShader();
void QozShader_setFrostedGlassShaderValues(QozShader shader, QozColor color, QozReal brightness, QozReal noiseTime,
                                           QozReal noiseAmount, QozReal noiseScale, QozReal chromaticAberration,
                                           QozInteger iterations);

// For triangles only.

QozShader QozShader_makeUnlitAlphaPassthruImageShader(QozImage image, bool flip);

/// Both are for images on rectangle textures, and give null for null.
QozShader QozShader_makeGlTextureRectangleShader(QozImage image, QozReal alpha);
QozShader QozShader_makeGlTextureRectangleAlphaPassthruShader(QozImage image, bool flip);

/// Both shapes fill the middle half of their quad.
QozShader QozShader_makeUnlitCircleShader(QozColor color, QozReal sharpness);
QozShader QozShader_makeUnlitRoundedRectangleShader(QozColor color, QozReal sharpness, QozReal roundness,
                                                    QozReal aspect);

/// The quad spans −1 to 1 both ways. One colour gives that colour plus the noise; none gives nothing.
QozShader QozShader_makeLinearGradientShader(QozList_QozColor colors, QozPoint2d start, QozPoint2d end,
                                             QozReal noiseAmount);
QozShader QozShader_makeRadialGradientShader(QozList_QozColor colors, QozPoint2d center, QozReal radius, QozReal width,
                                             QozReal height, QozReal noiseAmount);
}

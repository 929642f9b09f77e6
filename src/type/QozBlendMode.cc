/*
 * Gives each blend mode a stable text key and a readable label, then hands the table to the
 * enumeration macro together with the JSON that describes the type. The formulas are only part of
 * the labels; nothing here computes a blend. The rows follow the order of the enumerators, and
 * each enumerator has exactly one row.
 */
#include "type/QozBlendMode.h"

using namespace qoz;

// In the labels, b and f stand for the background and the foreground: with both at 0.5, Multiply
// gives 0.25 and Screen gives 1-0.5•0.5 = 0.75. The darker and the lighter pairs share a formula,
// so the words before it are what tells them apart.
constexpr Enumerator<QozBlendMode> rows[] = {
    {QozBlendMode_Normal, "normal", "Normal — Alpha"},
    {QozBlendMode_Multiply, "multiply", "Multiply — b•f"},
    {QozBlendMode_DarkerComponent, "darker-component", "Darker Component — min(b,f)"},
    {QozBlendMode_DarkerColor, "darker-color", "Darker Color — min(b,f)"},
    {QozBlendMode_LinearBurn, "linear-burn", "Linear Burn — b+f-1"},
    {QozBlendMode_ColorBurn, "color-burn", "Color Burn — 1-(1-b)/f"},
    {QozBlendMode_Screen, "screen", "Screen — 1-(1-b)•(1-f)"},
    {QozBlendMode_LighterComponent, "lighter-component", "Lighter Component — max(b,f)"},
    {QozBlendMode_LighterColor, "lighter-color", "Lighter Color — max(b,f)"},
    {QozBlendMode_LinearDodge, "linear-dodge", "Linear Dodge (Add) — b+f"},
    {QozBlendMode_ColorDodge, "color-dodge", "Color Dodge — b/(1-f)"},
    {QozBlendMode_Overlay, "overlay", "Overlay"},
    {QozBlendMode_SoftLight, "soft-light", "Soft Light"},
    {QozBlendMode_HardLight, "hard-light", "Hard Light"},
    {QozBlendMode_VividLight, "vivid-light", "Vivid Light"},
    {QozBlendMode_LinearLight, "linear-light", "Linear Light"},
    {QozBlendMode_PinLight, "pin-light", "Pin Light"},
    {QozBlendMode_HardMix, "hard-mix", "Hard Mix"},
    {QozBlendMode_Difference, "difference", "Difference — abs(b-f)"},
    {QozBlendMode_Exclusion, "exclusion", "Exclusion — b+f-2•b•f"},
    {QozBlendMode_Subtract, "subtract", "Subtract — b-f"},
    {QozBlendMode_Divide, "divide", "Divide — b/f"},
    {QozBlendMode_Hue, "hue", "Hue"},
    {QozBlendMode_Saturation, "saturation", "Saturation"},
    {QozBlendMode_Color, "color", "Color"},
    {QozBlendMode_Luminosity, "luminosity", "Luminosity"},
    {QozBlendMode_Power, "power", "Power — b^f"},
};
// Built from the rows alone, whereas the cursor, curve and alignment tables also pass their first
// row.
constexpr Enumeration<QozBlendMode> blendModes{rows};

QOZ_DEFINE_ENUMERATION(QozBlendMode, blendModes, R"({
    "title" : "Blend Mode", "description" : "Blend Mode Enum.", "keywords" : [ "blend, mix" ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozBlendMode" ] })");

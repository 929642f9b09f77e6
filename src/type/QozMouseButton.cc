/*
 * Hands the enumeration macro a table that pairs each mouse button, and the choice of any button,
 * with an identifier and a label.
 */
#include "type/QozMouseButton.h"

using namespace qoz;

constexpr Enumerator<QozMouseButton> rows[] = {
    {QozMouseButton_Left, "left", "Left"},
    {QozMouseButton_Middle, "middle", "Middle"},
    {QozMouseButton_Right, "right", "Right"},
    {QozMouseButton_Any, "any", "Any"},
};
constexpr Enumeration<QozMouseButton> buttons{rows};

QOZ_DEFINE_ENUMERATION(QozMouseButton, buttons, R"({
    "title" : "Mouse Button", "version" : "1.0.0", "dependencies" : [ "QozList_QozMouseButton" ] })");

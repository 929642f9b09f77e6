// Placing a layer by a node's inputs.
#pragma once

#include "type/QozTransform.h"

namespace qoz::node {

inline QozTransform planarTransform(QozPoint2d translation, QozReal degrees, QozPoint2d scale)
{
    // Deliberately these digits rather than π / 180: they show in the port values that runners read.
    constexpr double radiansPerDegree = 0.0174532925;
    return QozTransform_makeFrom2d({translation, degrees * radiansPerDegree, scale});
}

} // namespace qoz::node

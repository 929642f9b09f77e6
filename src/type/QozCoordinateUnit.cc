/*
 * Ties points and pixels to their keys and labels, passes points separately to the table as well,
 * and gives the units an order besides the usual enumeration functions.
 */
#include "type/QozCoordinateUnit.h"

using namespace qoz;

constexpr Enumerator<QozCoordinateUnit> rows[] = {
    {QozCoordinateUnit_Points, "points", "Points"},
    {QozCoordinateUnit_Pixels, "pixels", "Pixels"},
};
constexpr Enumeration<QozCoordinateUnit> units{rows, rows[0]};

QOZ_DEFINE_ENUMERATION(QozCoordinateUnit, units, R"({
    "title" : "Coordinate Unit", "description" : "The unit a coordinate uses.", "keywords" : [ ],
    "version" : "1.0.0", "dependencies" : [ "QozList_QozCoordinateUnit" ] })");
QOZ_DEFINE_ENUMERATION_ORDER(QozCoordinateUnit);

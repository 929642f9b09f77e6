// A list of one or two items. These nodes stand in for the list input that they feed, one port for each item.
#pragma once

#include "library/scene/QozLayer.h"
#include "library/window/QozWindowProperty.h"
#include "node/Port.h"
#include "type/QozAudioSamples.h"
#include "type/QozColor.h"
#include "type/QozText.h"

/// Declares the class `qoz::node::MakeList<count>_<T>`, whose items are the given ports.
#define QOZ_DESCRIBE_MAKE_LIST(count, T, ...)                                                                          \
    namespace qoz::node {                                                                                              \
    struct MakeList##count##_##T {                                                                                     \
        static constexpr auto identifier = "qoz.list.make." #count "." #T, title = "Make List", version = "2.0.0";     \
        static constexpr Port ports[] = {refresh, __VA_ARGS__, output<QozList_##T##_Type>("list")};                    \
        static constexpr auto event = qoz_list_make_##count##_##T##__nodeEvent;                                        \
    };                                                                                                                 \
    }                                                                                                                  \
    static_assert(true)

// Declares the event function before it describes the class, since the class takes the function's
// address. For `QozReal` the class is `MakeList1_QozReal` and its identifier is
// "qoz.list.make.1.QozReal".
#define QOZ_DECLARE_MAKE_LIST_1(T)                                                                                     \
    extern "C" void qoz_list_make_1_##T##__nodeEvent(T item, QozList_##T *list);                                       \
    QOZ_DESCRIBE_MAKE_LIST(1, T, input<T##_Type>("1"))

// Both ports travel through the variable arguments, so they land between `refresh` and the output
// in the order "1", "2", like `first` and `second`.
#define QOZ_DECLARE_MAKE_LIST_2(T)                                                                                     \
    extern "C" void qoz_list_make_2_##T##__nodeEvent(T first, T second, QozList_##T *list);                            \
    QOZ_DESCRIBE_MAKE_LIST(2, T, input<T##_Type>("1"), input<T##_Type>("2"))

// These must stand at global scope, because the macro opens `qoz::node` itself. A new line here
// needs its partner in the .cc file, or the event function would be declared without a definition.
QOZ_DECLARE_MAKE_LIST_1(QozColor);
QOZ_DECLARE_MAKE_LIST_1(QozLayer);
QOZ_DECLARE_MAKE_LIST_1(QozReal);
QOZ_DECLARE_MAKE_LIST_1(QozText);
// `QozLayer` and `QozReal` appear with both counts; the count in the names keeps the two functions
// and classes apart.
QOZ_DECLARE_MAKE_LIST_2(QozAudioSamples);
QOZ_DECLARE_MAKE_LIST_2(QozLayer);
QOZ_DECLARE_MAKE_LIST_2(QozReal);
QOZ_DECLARE_MAKE_LIST_2(QozWindowProperty);

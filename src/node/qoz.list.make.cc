/*
 * Defines the event functions that the header declares, one macro use for each item type and
 * count. The definitions take their C linkage from those earlier declarations, so the header has
 * to come first.
 */
#include "node/qoz.list.make.h"

// With `QozReal` for T this defines `qoz_list_make_1_QozReal__nodeEvent`. The last line has no
// semicolon, because the place of use supplies it.
#define QOZ_DEFINE_MAKE_LIST_1(T)                                                                                      \
    void qoz_list_make_1_##T##__nodeEvent(T item, QozList_##T *list)                                                   \
    {                                                                                                                  \
        *list = qoz::makeList<T##_Type>({item});                                                                       \
    }                                                                                                                  \
    QOZ_MODULE_DETAILS(qoz_list_make_1_##T, "{}")

// The same for two items, which keep the order of the parameters.
#define QOZ_DEFINE_MAKE_LIST_2(T)                                                                                      \
    void qoz_list_make_2_##T##__nodeEvent(T first, T second, QozList_##T *list)                                        \
    {                                                                                                                  \
        *list = qoz::makeList<T##_Type>({first, second});                                                              \
    }                                                                                                                  \
    QOZ_MODULE_DETAILS(qoz_list_make_2_##T, "{}")

// These uses must match the declarations in the header, type for type and count for count.
QOZ_DEFINE_MAKE_LIST_1(QozColor);
QOZ_DEFINE_MAKE_LIST_1(QozLayer);
QOZ_DEFINE_MAKE_LIST_1(QozReal);
QOZ_DEFINE_MAKE_LIST_1(QozText);
QOZ_DEFINE_MAKE_LIST_2(QozAudioSamples);
QOZ_DEFINE_MAKE_LIST_2(QozLayer);
QOZ_DEFINE_MAKE_LIST_2(QozReal);
QOZ_DEFINE_MAKE_LIST_2(QozWindowProperty);

// A dictionary that shares a list of keys and a list of values.
#pragma once

#include "node/Port.h"
#include "type/QozDictionary.h"
#include "type/QozReal.h"
#include "type/QozText.h"

extern "C" void qoz_dictionary_make_QozText_QozReal__nodeEvent(QozList_QozText keys, QozList_QozReal values,
                                                               QozDictionary_QozText_QozReal *dictionary);

namespace qoz::node {

struct MakeDictionary {
    // The title and version also stand in the JSON of the .cc file, so a change to one needs the
    // same change there.
    static constexpr auto identifier = "qoz.dictionary.make.QozText.QozReal", title = "Make Dictionary",
                          version = "1.0.0";
    // After `refresh`, the ports come in the order of the event function's parameters: two inputs,
    // then the output.
    static constexpr Port ports[] = {
        refresh,
        input<QozList_QozText_Type>("keys"),
        input<QozList_QozReal_Type>("values"),
        output<QozDictionary_QozText_QozReal_Type>("dictionary"),
    };
    static constexpr auto event = qoz_dictionary_make_QozText_QozReal__nodeEvent;
};

} // namespace qoz::node

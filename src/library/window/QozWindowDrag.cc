/*
 * Keeps one trigger set for each stage of a file drag, and fires the set of the current stage with
 * an event made from the drag's position and paths.
 */
#include "library/window/QozWindowDrag.h"

using namespace qoz;

QOZ_MODULE_DETAILS(QozWindowDrag, R"({
    "title" : "QozWindowDrag", "dependencies" : [ "QozDragEvent", "QozList_QozUrl", "QozMouse" ] })");

void QozWindowDrag::add(const Triggers &triggers)
{
    // A null trigger is skipped, so a client need not listen to each stage.
    for (size_t stage = 0; stage < triggers.size(); ++stage)
        if (triggers[stage])
            _stages[stage].addTrigger(triggers[stage]);
}

void QozWindowDrag::remove(const Triggers &triggers)
{
    for (size_t stage = 0; stage < triggers.size(); ++stage)
        _stages[stage].removeTrigger(triggers[stage]);
}

bool QozWindowDrag::fire(const platform::FileDrag &drag, QozPoint2d position)
{
    if (_stages[platform::FileDrag::Entered].size() == 0)
        return false;

    // Held until the end of the function, so the event outlasts the firing.
    const Retained event{QozDragEvent_make(position, QozListCreate_QozUrl())};
    for (const std::string &path : drag.paths)
        QozListAppendValue_QozUrl(event->urls, QozUrl_normalize(Retained{makeText(path)}, false));
    _stages[drag.stage].fire(event);
    return true;
}

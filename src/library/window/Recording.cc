/*
 * Takes a recording from its start through its finish to the user's choice of a place for the
 * movie. The recorder writes to a temporary file, which is moved when the user has picked a
 * destination. The calls must come in that order, since finishing needs a running recorder and the
 * prompt reports the failure that finishing stored.
 */
#include "library/window/Recording.h"

#include "base/QozLog.h"
#include "library/window/QozWindowOpenGLView.h"
#include "platform/core/Files.h"
#include "platform/ui/Panels.h"

namespace qoz {

std::shared_ptr<Recording> Recording::start(QozWindowOpenGLView &view)
{
    auto recording = std::make_shared<Recording>();
    recording->_view = &view;
    recording->_temporaryMovie = platform::uniqueTemporaryPath();
    // Not on the draw queue: loading the encoder takes as long as several frames.
    recording->_recorder = QozWindowRecorder::make(view.context(), recording->_temporaryMovie);
    if (!recording->_recorder)
        return nullptr;

    view.setRecorder(recording->_recorder.get());
    view.draw(); // The movie begins with what is shown, even if nothing moves.
    return recording;
}

void Recording::finish()
{
    _awaitingUser.emplace();
    // The view has a bare pointer to the recorder, so it must let go before the next line destroys
    // it.
    _view->setRecorder(nullptr);
    _failure = std::exchange(_recorder, {})->finish();
}

void Recording::finishForLater()
{
    finish();
    QOZ_LOG("The window closed during a recording. Until it's saved, the movie is at %s", _temporaryMovie.c_str());
}

void Recording::promptToSaveMovie()
{
    if (std::exchange(_wasOffered, true))
        return;
    if (_failure)
        platform::showAlert("The movie couldn't be recorded.", *_failure);
    // A failed recording is never offered for saving.
    if (_failure || !save())
        QOZ_LOG("The movie wasn't saved. What was recorded is at %s", _temporaryMovie.c_str());
    _awaitingUser.reset();
}

bool Recording::save()
{
    const platform::SavePanel panel{"Save Movie", "Save Movie To:", "Save", "mov"};
    while (const std::optional<std::filesystem::path> destination = platform::askWhereToSave(panel)) {
        std::error_code error;
        // Asked before the move. If a file to be replaced was there, a failure leads to another
        // prompt; otherwise it ends the loop, as cancelling does.
        const bool isReplacement = exists(*destination, error);
        error = platform::moveFile(_temporaryMovie, *destination);
        if (!error)
            return true;
        platform::showAlert(format("The movie couldn't be saved as “%s”.", destination->c_str()),
                            format("%s. It's still at %s", error.message().c_str(), _temporaryMovie.c_str()));
        if (!isReplacement)
            break;
    }
    return false;
}

} // namespace qoz

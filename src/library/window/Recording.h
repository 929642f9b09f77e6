// One movie of a window, from the start of its recording until the user has saved it. Main thread.
#pragma once

#include "library/window/QozWindowRecorder.h"
#include "platform/ui/Application.h"

class QozWindowOpenGLView;

namespace qoz {

/// It needs its view only while it is running, so that it can be saved when the window is long gone.
class Recording {
public:
    /// Records into a new temporary file. Null on failure, which is logged.
    static std::shared_ptr<Recording> start(QozWindowOpenGLView &view);

    bool isRunning() const { return _recorder != nullptr; }

    /// Completes the file.
    void finish();
    /// The same, for a movie that may never be offered: logs where it is.
    void finishForLater();

    /// Modal. Does nothing the second time. Unless the movie is saved, the temporary file stays and the log says where.
    void promptToSaveMovie();

private:
    bool save();

    QozWindowOpenGLView *_view = nullptr;
    std::filesystem::path _temporaryMovie;
    std::unique_ptr<QozWindowRecorder> _recorder;
    std::optional<std::string> _failure;
    bool _wasOffered = false;
    /// From the finish until the user has decided, so that no stop request's time-out ends the process in between.
    std::optional<platform::ModalScope> _awaitingUser;
};

} // namespace qoz

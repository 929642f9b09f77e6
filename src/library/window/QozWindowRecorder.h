// Recording what a GL window draws as a QuickTime movie with H.264 video.
#pragma once

#include "support/glcontext/QozGlContext.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// One recording. A frame cannot be read once it is shown, so the movie begins with the next that is drawn: the window
/// draws one as soon as it has a recorder.
class QozWindowRecorder {
public:
    /// Starts a movie of the size of the context's viewport in `file`, which is created anew, for its owner alone.
    /// Null on failure, which is logged.
    static std::unique_ptr<QozWindowRecorder> make(QozGlContext context, const std::filesystem::path &file);
    ~QozWindowRecorder();

    /// Adds the frame just drawn, letterboxed if the viewport has changed size. Never waits for the encoder.
    /// Called between drawing and swapping; harmless during and after `finish`.
    void captureImageOfContext(QozGlContext context);

    /// The same for a viewport that still has the movie's size, without waiting for the GPU either.
    void captureCorrectlySizedImageOfContext(QozGlContext context);

    /// Completes the file. Returns what went wrong, now or while recording, if the file is no good movie.
    [[nodiscard]] std::optional<std::string> finish();

private:
    class Recording;
    explicit QozWindowRecorder(std::unique_ptr<Recording> recording);

    const std::unique_ptr<Recording> _recording;
};

/*
 * Reads each drawn frame back from OpenGL and feeds it to a movie writer whose size is fixed by
 * the viewport at the start. A frame of that size can go through a pixel-pack buffer, which is
 * collected later on a serial queue once its fence has passed; a frame of another size is scaled
 * to fit while the caller waits. The feed, the resizer and the statistics are touched on that
 * queue alone, which also keeps frames in the order they were handed over. Finishing goes through
 * the same queue and so comes after the frames already waiting there.
 */
#include "library/window/QozWindowRecorder.h"

#include "base/QozLog.h"
#include "library/graphics/Framebuffer.h"
#include "library/graphics/QozImageResize.h"
#include "library/window/MovieFeed.h"

#include <cstring>

using namespace qoz;
using namespace qoz::platform;

QOZ_MODULE_DETAILS(QozWindowRecorder, R"({
    "title" : "QozWindowRecorder",
    "dependencies" : [ "AVFoundation.framework", "CoreMedia.framework", "OpenGL.framework", "QozImage",
    "QozImageRenderer", "QozImageResize", "QozShader", "QozGlPool" ] })");

namespace {

/// Null on failure, which is logged.
std::unique_ptr<MovieWriter> startWriter(const std::filesystem::path &file, int width, int height)
{
    // A file that doesn't exist is no error to `remove`, so this fails only if an old one can't be
    // deleted.
    std::error_code error;
    if (std::filesystem::remove(file, error); error) {
        QOZ_LOG("Couldn't replace movie file: %s", error.message().c_str());
        return nullptr;
    }

    MovieWriter::Failure failure;
    std::unique_ptr writer = MovieWriter::make(failure);
    // The first of the steps to fail ends the chain. The log dereferences `failure`, so
    // MovieWriter::make has to fill it whenever it returns null.
    if (!writer || (failure = writer->addVideo(width, height, MovieFeed::ticksPerSecond)))
        QOZ_LOG("Error adding AVAssetWriterInput: %s", failure->c_str());
    else if ((failure = writer->start(file)))
        QOZ_LOG("Error starting writing: %s", failure->c_str());
    return failure ? nullptr : std::move(writer);
}

/// Into memory, or with null into the bound pixel-pack buffer.
void readFramebuffer(Viewport area, void *pixels)
{
    // Four bytes a pixel, which matches bytesPerFrame(). Such rows are multiples of four bytes, so
    // the default pack alignment adds no padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

struct Resizer {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // renderer is made with it. It's also destroyed last.
    const KeptContext context;
    const Retained<QozShader> shader{QozImageResize_makeShader()};
    const Retained<QozImageRenderer> renderer{QozImageRenderer_make(context)};
};

} // namespace

/// Whatever of it changes is used on `queue`.
class QozWindowRecorder::Recording {
public:
    // bytesPerFrame() reads the width and height while `_feed` is being built, so both must be
    // declared before it.
    Recording(std::unique_ptr<MovieWriter> writer, int width, int height)
        : _originalWidth{width}, _originalHeight{height}, _feed{std::in_place, std::move(writer), bytesPerFrame()}
    {}

    SerialQueue queue{"qoz.QozWindowRecorder"};

    // Starting with a size_t keeps the product out of int, which 40000 x 20000 pixels, at 3.2
    // billion bytes, would overflow. 1920 x 1080 gives 8294400.
    size_t bytesPerFrame() const { return size_t{4} * _originalWidth * _originalHeight; }
    // Reads constants alone, so it may be called off the queue, as
    // captureCorrectlySizedImageOfContext does.
    bool hasSizeOf(Viewport viewport) const
    {
        return viewport.width == _originalWidth && viewport.height == _originalHeight;
    }

    void captureAndResizeImageOfContext(QozGlContext context)
    {
        // Empty once the recording is finished, which makes a late capture do nothing.
        if (!_feed)
            return;
        const double start = QozLogGetTime();
        const Viewport viewport = viewportOf(context);
        if (!viewport.width || !viewport.height) {
            QOZ_LOG("Error: Invalid viewport size %dx%d. Skipping frame.", viewport.width, viewport.height);
            return;
        }

        if (hasSizeOf(viewport))
            _feed->append(start, [&](uint8_t *pixels) { readFramebuffer(viewport, pixels); });
        else if (const Retained resized{letterbox(context)})
            appendBuffer(start, QozImage_getBuffer(resized, GL_BGRA));
        else
            return;
        count(QozLogGetTime() - start, 0);
    }

    /// Takes over the pixel-pack buffer and the fence behind which a frame is arriving.
    void collect(GLuint buffer, GLsync fence, double time, double syncTime)
    {
        const double start = QozLogGetTime();
        // The buffer and the fence were made in the window's context, so this one has to share
        // objects with it.
        const PooledContext context;
        if (!context)
            return;
        if (awaitFence(context, fence) && _feed) {
            glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
            // The frame is stamped with the time of its capture, not of its arrival here. If
            // mapping fails, the pointer is null and appendBuffer adds nothing.
            appendBuffer(time, glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY));
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
            count(syncTime, QozLogGetTime() - start);
        }
        // Also done when the frame was dropped. Deleting a bound buffer resets the binding to 0,
        // so no unbinding is needed before the context is given up.
        glDeleteBuffers(1, &buffer);
    }

    MovieWriter::Failure finish()
    {
        // A second call, such as the destructor's after an explicit finish, returns the failure
        // kept from the first.
        if (!_feed)
            return _failure;
        if ((_failure = _feed->finish()))
            QOZ_LOG("Error: %s", _failure->c_str());
        _feed.reset();
        _resizer.reset();

        if (QozIsDebugEnabled()) {
            QOZ_LOG("Average render-blocking record time per frame: %g", _totalSyncTime / _frameCount);
            QOZ_LOG("Average background      record time per frame: %g", _totalAsyncTime / _frameCount);
        }
        return _failure;
    }

private:
    QozImage letterbox(QozGlContext context)
    {
        const Retained frame{QozImage_makeFromContextFramebuffer(context)};
        if (!frame)
            return nullptr;
        // Made for the first frame of another size and kept for later ones, since it holds a
        // shader and a renderer.
        if (!_resizer)
            _resizer.emplace();
        QozImage resized = QozImageResize_resize(frame, _resizer->shader, _resizer->renderer, QozSizingMode_Fit,
                                                 _originalWidth, _originalHeight);
        if (!resized)
            QOZ_LOG("Error: Failed to resize image.");
        return resized;
    }

    // The source must hold bytesPerFrame() bytes without gaps between rows.
    void appendBuffer(double time, const void *source)
    {
        if (source)
            _feed->append(time, [&](uint8_t *pixels) { std::memcpy(pixels, source, bytesPerFrame()); });
    }

    void count(double syncTime, double asyncTime)
    {
        ++_frameCount;
        _totalSyncTime += syncTime;
        _totalAsyncTime += asyncTime;
    }

    const int _originalWidth;
    const int _originalHeight;
    std::optional<MovieFeed> _feed;  ///< Until the recording is finished.
    std::optional<Resizer> _resizer; ///< From the first frame of another size.
    MovieWriter::Failure _failure;
    int _frameCount = 0;
    double _totalSyncTime = 0;
    double _totalAsyncTime = 0;
};

std::unique_ptr<QozWindowRecorder> QozWindowRecorder::make(QozGlContext context, const std::filesystem::path &file)
{
    const Viewport viewport = viewportOf(context);
    std::unique_ptr writer = startWriter(file, viewport.width, viewport.height);
    if (!writer)
        return nullptr;
    // The constructor is private, so std::make_unique can't call it.
    return std::unique_ptr<QozWindowRecorder>{
        new QozWindowRecorder{std::make_unique<Recording>(std::move(writer), viewport.width, viewport.height)}};
}

QozWindowRecorder::QozWindowRecorder(std::unique_ptr<Recording> recording) : _recording{std::move(recording)} {}

// Finishing waits for the queued frames, whose jobs hold a bare pointer to the Recording. It must
// be done before that is freed.
QozWindowRecorder::~QozWindowRecorder()
{
    static_cast<void>(finish());
}

void QozWindowRecorder::captureImageOfContext(QozGlContext context)
{
    const GlScope scope{context};
    _recording->queue.sync([&] { _recording->captureAndResizeImageOfContext(context); });
}

void QozWindowRecorder::captureCorrectlySizedImageOfContext(QozGlContext context)
{
    const double start = QozLogGetTime();
    const GlScope scope{context};
    const Viewport viewport = viewportOf(context);
    if (!_recording->hasSizeOf(viewport))
        return captureImageOfContext(context);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    // Null reserves the memory without filling it.
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(_recording->bytesPerFrame()), nullptr, GL_STREAM_READ);
    readFramebuffer(viewport, nullptr);
    // Otherwise later reads in this context would go into the buffer instead of to memory.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the fence to the GPU. Without this, a wait for it in another context might never end.
    glFlush();

    _recording->queue.async([=, recording = _recording.get(), syncTime = QozLogGetTime() - start] {
        recording->collect(buffer, fence, start, syncTime);
    });
}

std::optional<std::string> QozWindowRecorder::finish()
{
    return _recording->queue.sync([&] { return _recording->finish(); });
}

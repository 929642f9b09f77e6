// OpenGL contexts, their pixel formats, and the scope in which a thread draws with one.
#pragma once

#include "platform/core/Semaphore.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace qoz::platform {

/// Why the last operation of this header that failed on this thread did so.
const char *lastGlFailure();

/// Eight bits of each colour. Without a display, a format serves only for drawing into textures.
class GlPixelFormat {
public:
    enum class Attribute {
        ColorSize,
        AlphaSize,
        DepthSize,
        StencilSize,
        SampleBuffers,
        Samples,
        IsAccelerated,
        IsCompliant,
        SupportsWindows,
        SupportsPixelBuffers,
    };

    /// Nothing if there is no usable OpenGL.
    static std::optional<GlPixelFormat> choose(bool hasDepthBuffer);

    std::optional<int> describe(Attribute attribute) const;

private:
    friend class GlContext;
    explicit GlPixelFormat(void *config) : _config{config} {}

    void *_config;
};

/// Must not be destroyed within a scope of its own.
class GlContext {
public:
    /// A context that shares its objects with `sibling`, if given; null on failure.
    static std::unique_ptr<GlContext> make(const GlPixelFormat &format, const GlContext *sibling);
    ~GlContext();

    /// The context of this thread's innermost scope, or null.
    static GlContext *current();

    const GlPixelFormat &pixelFormat() const { return _format; }

    /// Draws into that X window from now on, double-buffered and following its size; swaps wait for the display's
    /// refresh. The X server must know the window already, and it must last until `detachFromWindow` or destruction.
    [[nodiscard]] bool attachToWindow(uintptr_t window);
    void detachFromWindow();

    /// Shows what was drawn, which cannot be read back afterwards. Does nothing without a window.
    void swapBuffers();

private:
    friend class GlScope;
    GlContext(const GlPixelFormat &format, void *handle) : _format{format}, _handle{handle} {}

    bool bind();

    const GlPixelFormat _format;
    void *const _handle;
    void *_surface = nullptr;
    Semaphore _lock{1};
};

/// Locks a context against other threads and makes it current on this one; then brings back the one before.
/// Scopes nest, and one on the context that is current already costs next to nothing.
class GlScope {
public:
    /// A null context gives a scope that does nothing.
    explicit GlScope(GlContext *context);
    GlScope(const GlScope &) = delete;
    GlScope &operator=(const GlScope &) = delete;
    ~GlScope();

private:
    friend class GlContext;

    bool holdsLock() const;

    GlContext *const _context;
    const GlScope *const _outer;
};

} // namespace qoz::platform

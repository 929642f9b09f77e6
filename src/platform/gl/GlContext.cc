/*
 * Draws through EGL on one display for the whole process, X11 if possible and otherwise one
 * without windows. Each thread has a chain of nested scopes, from `innermostScope` outwards
 * through `_outer`. Entering a scope locks its context and makes it current; leaving it brings
 * back the context of the next one out. The window functions open a scope themselves, so they work
 * inside or outside another. Failures leave a text for `lastGlFailure` on the thread where they
 * happened.
 */
#include "platform/gl/GlContext.h"

#include "platform/gl/OpenGl.h"

#include <epoxy/egl.h>

#include <array>
#include <span>
#include <utility>

namespace qoz::platform {
namespace {

// Success doesn't clear it, so it means something only right after a failure.
thread_local const char *failure = "";
thread_local const GlScope *innermostScope;

void noteEglFailure()
{
    switch (eglGetError()) {
    case EGL_BAD_ALLOC:
        failure = "the OpenGL driver is out of resources";
        break;
    case EGL_BAD_MATCH:
    case EGL_BAD_CONFIG:
        failure = "the pixel format doesn't suit the window or the shared context";
        break;
    case EGL_BAD_NATIVE_WINDOW:
        failure = "the window can't be drawn in with OpenGL";
        break;
    default:
        failure = "the OpenGL driver refused the request";
    }
}

struct Connection {
    EGLDisplay display = EGL_NO_DISPLAY;
    bool hasWindows = false;
};

Connection connect()
{
    if (!epoxy_has_egl())
        return {};
    // In order of preference: windows are possible only on the first.
    for (auto [platform, extension] : {std::pair{EGL_PLATFORM_X11_KHR, "EGL_EXT_platform_x11"},
                                       {EGL_PLATFORM_SURFACELESS_MESA, "EGL_MESA_platform_surfaceless"}}) {
        // Asked without a display, this is about the EGL library itself, which must know a
        // platform before it can give a display on it.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, extension))
            continue;
        EGLDisplay display = eglGetPlatformDisplayEXT(platform, EGL_DEFAULT_DISPLAY, nullptr);
        // Contexts are made current without a surface here, so a display that can't do that is
        // passed over.
        if (display && eglInitialize(display, nullptr, nullptr)
            && epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context"))
            return {display, platform == EGL_PLATFORM_X11_KHR};
    }
    return {};
}

/// Made at first need and never closed.
const Connection &connection()
{
    static const Connection instance = connect();
    return instance;
}

EGLDisplay display()
{
    return connection().display;
}

std::optional<int> attributeOf(EGLConfig config, EGLint attribute)
{
    if (EGLint value; eglGetConfigAttrib(display(), config, attribute, &value))
        return value;
    noteEglFailure();
    return std::nullopt;
}

} // namespace

const char *lastGlFailure()
{
    return failure;
}

std::optional<GlPixelFormat> GlPixelFormat::choose(bool hasDepthBuffer)
{
    if (!display()) {
        failure = "no OpenGL driver (EGL) is usable";
        return std::nullopt;
    }
    // clang-format off
    const EGLint wanted[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_SURFACE_TYPE, connection().hasWindows ? EGL_WINDOW_BIT : 0,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
        EGL_DEPTH_SIZE, hasDepthBuffer ? 16 : 0,
        EGL_NONE};
    // clang-format on
    std::array<EGLConfig, 256> configs;
    // Stays zero if the call fails, which leaves the loop nothing to try.
    EGLint count = 0;
    eglChooseConfig(display(), wanted, configs.data(), configs.size(), &count);
    // Deeper colours are listed first, but don't match an ordinary window.
    for (EGLConfig config : std::span{configs}.first(count))
        if (attributeOf(config, EGL_RED_SIZE) == 8)
            return GlPixelFormat{config};
    failure = "the OpenGL driver has no suitable pixel format";
    return std::nullopt;
}

std::optional<int> GlPixelFormat::describe(Attribute attribute) const
{
    // Turns a yes-or-no question about the raw value into 1 or 0, and passes a failed query on as
    // nothing.
    const auto test = [&](EGLint name, auto predicate) -> std::optional<int> {
        const std::optional value = attributeOf(_config, name);
        return value ? std::optional<int>{predicate(*value)} : std::nullopt;
    };
    const auto hasBit = [](EGLint bit) { return [bit](int bits) { return (bits & bit) != 0; }; };

    switch (attribute) {
    case Attribute::ColorSize:
        return attributeOf(_config, EGL_BUFFER_SIZE);
    case Attribute::AlphaSize:
        return attributeOf(_config, EGL_ALPHA_SIZE);
    case Attribute::DepthSize:
        return attributeOf(_config, EGL_DEPTH_SIZE);
    case Attribute::StencilSize:
        return attributeOf(_config, EGL_STENCIL_SIZE);
    case Attribute::SampleBuffers:
        return attributeOf(_config, EGL_SAMPLE_BUFFERS);
    case Attribute::Samples:
        return attributeOf(_config, EGL_SAMPLES);
    case Attribute::IsAccelerated:
        return test(EGL_CONFIG_CAVEAT, [](int caveat) { return caveat != EGL_SLOW_CONFIG; });
    case Attribute::IsCompliant:
        return test(EGL_CONFORMANT, hasBit(EGL_OPENGL_BIT));
    case Attribute::SupportsWindows:
        return test(EGL_SURFACE_TYPE, hasBit(EGL_WINDOW_BIT));
    case Attribute::SupportsPixelBuffers:
        return test(EGL_SURFACE_TYPE, hasBit(EGL_PBUFFER_BIT));
    }
    // Reached only with a value outside the enumeration.
    return 0;
}

std::unique_ptr<GlContext> GlContext::make(const GlPixelFormat &format, const GlContext *sibling)
{
    // EGL keeps this choice for each thread and starts with OpenGL ES, so it is set before a
    // context is made or bound.
    eglBindAPI(EGL_OPENGL_API);
    if (EGLContext handle = eglCreateContext(display(), format._config, sibling ? sibling->_handle : nullptr, nullptr))
        return std::unique_ptr<GlContext>{new GlContext{format, handle}};
    noteEglFailure();
    return nullptr;
}

GlContext::~GlContext()
{
    if (_surface)
        eglDestroySurface(display(), _surface);
    eglDestroyContext(display(), _handle);
}

GlContext *GlContext::current()
{
    return innermostScope ? innermostScope->_context : nullptr;
}

bool GlContext::attachToWindow(uintptr_t window)
{
    const GlScope scope{this};
    // EGL allows a window one surface at a time, so an earlier one on the same window has to go
    // first.
    detachFromWindow();
    _surface = eglCreateWindowSurface(display(), _format._config, window, nullptr);
    if (!_surface) {
        noteEglFailure();
        return false;
    }
    // The context is current without a surface by now; this gives it the new one.
    if (!bind())
        return false;
    // A context that was first current without a window draws into and reads from no buffer, and only some drivers
    // change that when it gets one.
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    // Applies to the surface that is current, and so comes after `bind`.
    eglSwapInterval(display(), 1);
    return true;
}

void GlContext::detachFromWindow()
{
    const GlScope scope{this};
    // With the field cleared, `bind` makes the context let go of the surface. EGL would put off
    // destroying one that is still current.
    if (EGLSurface surface = std::exchange(_surface, nullptr)) {
        bind();
        eglDestroySurface(display(), surface);
    }
}

void GlContext::swapBuffers()
{
    const GlScope scope{this};
    if (_surface)
        eglSwapBuffers(display(), _surface);
}

// Makes the context current with the surface it has now. The caller holds its lock. False means
// that the surface was refused, and that the context was bound without one instead.
bool GlContext::bind()
{
    eglBindAPI(EGL_OPENGL_API);
    if (eglMakeCurrent(display(), _surface, _surface, _handle))
        return true;
    // Noted before the next EGL call replaces the error.
    noteEglFailure();
    // The window is gone. GL calls still need a context to go to.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, _handle);
    return false;
}

GlScope::GlScope(GlContext *context) : _context{context}, _outer{innermostScope}
{
    // Such a scope never joins the chain, so every scope that `_outer` leads to has a context.
    if (!_context)
        return;
    // The lock comes before binding, as EGL refuses a context that is current on another thread.
    if (holdsLock())
        _context->_lock.wait();
    // `innermostScope` is still the outer one here, so this compares with what was current before.
    if (_context != GlContext::current())
        _context->bind();
    innermostScope = this;
}

GlScope::~GlScope()
{
    if (!_context)
        return;
    innermostScope = _outer;
    // The context leaves this thread before the lock is released, or the next thread could not
    // bind it.
    if (!_outer)
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    else if (_outer->_context != _context)
        _outer->_context->bind();
    // Gives the same answer as in the constructor, because the scopes further out outlive this one
    // and keep their contexts.
    if (holdsLock())
        _context->_lock.signal();
}

/// The outermost scope on a context is the one that locks it.
bool GlScope::holdsLock() const
{
    // Looks through the whole chain, not just at the next scope. With scopes on A, B and A again,
    // the innermost would otherwise wait for a lock that its own thread holds.
    for (const GlScope *scope = _outer; scope; scope = scope->_outer)
        if (scope->_context == _context)
            return false;
    return true;
}

} // namespace qoz::platform

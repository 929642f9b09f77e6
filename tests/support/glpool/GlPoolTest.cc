/*
 * Checks that OpenGL contexts can be shared between threads, that a missing driver leads to plain
 * failures, and that pooled buffers and textures are reused. Values stamped into a context's state
 * reveal which context is current and whether another thread got in. The pool test follows one
 * texture and one buffer by name from first use through reuse to deletion, so its steps depend on
 * their order.
 */
#include "harness/Harness.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlPool.h"
#include "support/glpool/QozGlTexture.h"

#include <thread>

using namespace qoz;
using namespace qoz::platform;
using namespace qoz::test;

TEST(GlContext, ScopesNestAndKeepOtherThreadsOut)
{
    const KeptContext first, second;
    ASSERT_NE(first, nullptr) << lastGlFailure();
    // Each thread stamps `first` with its own number, so a rival inside the outer scope would show
    // as the wrong value. The 0 goes to `second`; reading it back would mean that the nested scope
    // hadn't switched contexts.
    const auto work = [&](GLint value) {
        for (int round = 0; round < 100; ++round) {
            const GlScope outer{first};
            glClearStencil(value);
            {
                const GlScope other{second};
                glClearStencil(0);
                const GlScope again{first};
                EXPECT_EQ(glInteger(GL_STENCIL_CLEAR_VALUE), value);
            }
            EXPECT_EQ(glInteger(GL_STENCIL_CLEAR_VALUE), value);
        }
        EXPECT_EQ(GlContext::current(), nullptr);
    };
    // Declared after the contexts, so it is joined before they are destroyed.
    const std::jthread rival{work, 1};
    work(2);
}

TEST(GlContext, WithoutADriverEverythingFailsCleanly)
{
    const auto probe = [] {
        // Leaves the EGL loader without any vendor's driver. `EXPECT_EXIT` runs the probe in a
        // child process, so the setting doesn't reach the other tests.
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/dev/null", true);
        const PooledContext context;
        const bool gotNothing = !context && !QozGlContext_makePlatformPixelFormat(false)
                                && !QozGlPool_use(QozGlPool_ArrayBuffer, 16)
                                && !QozGlTexturePool_use(context, GL_RGBA, 1, 1, GL_BGRA);
        std::fputs(lastGlFailure(), stderr);
        std::_Exit(gotNothing ? 0 : 1);
    };
    EXPECT_EXIT(probe(), testing::ExitedWithCode(0), "no OpenGL driver");
}

TEST(GlPool, ReusesWhatFitsAndDeletesWhatStaysIdle)
{
    const PooledContext context;
    const auto useTexture = [&](uint64_t width) { return QozGlTexturePool_use(context, GL_RGBA, width, 8, GL_BGRA); };
    // Too wide, so there is no texture and the result is 0.
    EXPECT_EQ(useTexture(65536 + 8), 0);
    const GLuint texture = useTexture(8);
    returnToTexturePool(texture);
    // Nine pixels don't fit the idle texture of eight, so a new one is made. It is never returned
    // and must outlive the idle ones at the end.
    const GLuint wider = useTexture(9);
    EXPECT_NE(wider, texture);
    EXPECT_EQ(useTexture(8), texture);
    returnToTexturePool(texture);

    const GLuint buffer = QozGlPool_use(QozGlPool_ArrayBuffer, 64);
    // Two retains need two releases: after the first, the buffer is still in use and a request
    // gets another. After the second it is free, but only for its own size, so 128 gets a
    // different one and 64 gets it back.
    QozGlPool_retain(buffer);
    QozGlPool_retain(buffer);
    QozGlPool_release(QozGlPool_ArrayBuffer, 64, buffer);
    EXPECT_NE(QozGlPool_use(QozGlPool_ArrayBuffer, 64), buffer);
    QozGlPool_release(QozGlPool_ArrayBuffer, 64, buffer);
    EXPECT_NE(QozGlPool_use(QozGlPool_ArrayBuffer, 128), buffer);
    EXPECT_EQ(QozGlPool_use(QozGlPool_ArrayBuffer, 64), buffer);
    QozGlPool_retain(buffer);
    QozGlPool_release(QozGlPool_ArrayBuffer, 64, buffer);

    EXPECT_TRUE(eventually([&] { return !glIsTexture(texture) && !glIsBuffer(buffer); }));
    EXPECT_TRUE(glIsTexture(wider));
}

/*
 * Exercises images as textures: uploading and reading back, copying, comparing, sampling past the
 * edge, and handing them on as text. The text names either a texture, which works while an image
 * still holds it, or a surface in shared memory that another process can open. The fixture counts
 * freed pixel buffers, so the tests can tell when an image lets go of memory it was given. Images
 * are released by going out of scope or by reset, and the order of those releases is part of what
 * is tested.
 */
#include "library/graphics/QozImageRenderer.h"
#include "library/graphics/QozShader.h"
#include "pixels/Pixels.h"
#include "platform/gl/OpenGl.h"
#include "runner/Process.h"
#include "support/glpool/QozGlTexture.h"

#include <thread>

using namespace qoz;
using namespace qoz::test;
using namespace testing;

namespace {

struct Image : LeakChecked {
    int freedBuffers = 0;
    const QozImage_freeBuffer countFreed = [this](void *) { ++freedBuffers; };
};

std::vector<uint8_t> bytesOf(QozImage image, GLenum format, size_t count)
{
    // The caller must not ask for more bytes than the buffer holds; a null buffer becomes an empty
    // vector.
    const unsigned char *bytes = QozImage_getBuffer(image, format);
    return bytes ? std::vector<uint8_t>{bytes, bytes + count} : std::vector<uint8_t>{};
}

int64_t surfaceOf(const std::string &text)
{
    return json_object_get_int64(json::member(json::parse(text.c_str()).get(), "ioSurface"));
}

} // namespace

TEST_F(Image, UploadsEveryLayoutAndReadsItBackPacked)
{
    const uint8_t bytes[] = {'Q', 'o', 'z', 0, 5, 6, 7, 8, 9, 10, 11, 12};
    const float floats[] = {1, 0, .2, 1};
    // A bytesPerRow of 0 means rows without gaps. With 3 luminance pixels and 5 bytes per row, the
    // second row starts at byte 5 and the packed result is Q, o, z, 6, 7, 8. Reading 8-bit
    // luminance as 16-bit repeats the byte, since 255 must become 65535.
    const struct {
        const void *pixels;
        GLenum format;
        uint64_t width, height, bytesPerRow;
        QozImageColorDepth depth;
        GLenum readAs;
        std::vector<uint8_t> expected;
    } cases[] = {
        {bytes, GL_BGRA, 1, 1, 0, {}, GL_RGBA, {'z', 'o', 'Q', 0}},
        {bytes, GL_RGB, 1, 2, 0, {}, GL_RGBA, {'Q', 'o', 'z', 255, 0, 5, 6, 255}},
        {bytes, GL_RGBA, 1, 2, 8, {}, GL_RGBA, {'Q', 'o', 'z', 0, 9, 10, 11, 12}},
        {bytes, GL_LUMINANCE, 3, 2, 5, {}, GL_LUMINANCE, {'Q', 'o', 'z', 6, 7, 8}},
        {bytes, GL_LUMINANCE_ALPHA, 1, 3, 4, {}, GL_LUMINANCE_ALPHA, {'Q', 'o', 5, 6, 9, 10}},
        {bytes, GL_LUMINANCE, 1, 2, 0, {}, GL_R16, {'Q', 'Q', 'o', 'o'}},
        {floats, GL_RGBA, 1, 1, 16, QozImageColorDepth_16, GL_RGBA, {255, 0, 51, 255}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        const Retained image{QozImage_makeFromBufferWithStride(c.pixels, c.format, c.width, c.height, c.bytesPerRow,
                                                               c.depth, countFreed)};
        EXPECT_EQ(bytesOf(image, c.readAs, c.expected.size()), c.expected);
        // The second request must return the same memory, not another copy.
        EXPECT_EQ(QozImage_getBuffer(image, c.readAs), QozImage_getBuffer(image, c.readAs));
        EXPECT_EQ(QozImage_getColorDepth(image), c.depth);
        // The current image still holds its buffer, so just those of the earlier cases have been
        // freed.
        EXPECT_EQ(freedBuffers, &c - cases);
    }

    const Retained packed{QozImage_makeFromBuffer(bytes, GL_BGRA, 3, 1, {}, countFreed)};
    // Nothing needs converting here, so the caller's own pixels come back.
    EXPECT_EQ(QozImage_getBuffer(packed, GL_BGRA), bytes);
}

TEST_F(Image, RefusesWhatCannotBeAndFreesThePixels)
{
    const uint8_t bytes[64] = {};
    const auto upload = [&](uint64_t width, uint64_t bytesPerRow) {
        return QozImage_makeFromBufferWithStride(bytes, GL_RGBA, width, 2, bytesPerRow, {}, countFreed);
    };
    const auto read = [](const char *text) { return [=] { return QozImage_makeFromString(text); }; };
    // An empty message stands for a silent refusal. The stride cases follow from rows of 2 * 4 = 8
    // bytes: 9 - 8 = 1 and 4 - 8 = -4. The width 4294967297 is 2^32 + 1 and would pass as 1 if cut
    // to 32 bits.
    const std::pair<std::function<QozImage()>, const char *> cases[] = {
        {[&] { return upload(2, 9); }, "leftoverBytes = 1"},
        {[&] { return upload(2, 4); }, "leftoverBytes = -4"},
        {[&] { return upload(65538, 0); }, "65538x2"},
        {[&] { return upload(0, 0); }, ""},
        {[&] { return QozImage_makeFromBuffer(bytes, GL_RGBA, 1, 1, {}, {}); }, "`freeCallback` is required"},
        {[] { return QozImage_makeClientOwned(1, GL_RGBA, 0, 0, nullptr, nullptr); }, "freeCallback may not be NULL"},
        {read(R"({"color":"1,0,0,1","pixelsWide":4294967297,"pixelsHigh":1})"), "4294967297x1"},
        {read(R"({"color":"1,0,0,1","pixelsWide":4,"pixelsHigh":0})"), ""},
        {read(R"({"glTextureName":1,"pixelsWide":1,"pixelsHigh":1})"), "texture 1"},
        {read(R"({"ioSurface":0,"pixelsWide":1,"pixelsHigh":1})"), "IOSurfaceLookup(0) failed"},
    };
    for (const auto &[make, message] : cases) {
        const std::string log = logOf([&] { EXPECT_EQ(make(), nullptr) << message; });
        EXPECT_THAT(log, HasSubstr(message));
        // Any text contains the empty string, so silence has to be checked separately.
        EXPECT_EQ(log.empty(), !*message) << log;
    }
    // The four uploads passed countFreed, and each must free its pixels although no image came of
    // it.
    EXPECT_EQ(freedBuffers, 4);
}

TEST_F(Image, CopiesKeepOrFlipThePixelsOfEitherTarget)
{
    const Pixel faint{0, 40, 0, 80};
    const Retained image = makeImage(2, {red, faint, blue, transparent});
    // Rectangle textures are addressed in pixels instead of 0 to 1, so both kinds are copied,
    // upright and flipped.
    const Retained rectangle{QozImage_makeGlTextureRectangleCopy(image)};
    EXPECT_EQ(rectangle->glTextureTarget, GL_TEXTURE_RECTANGLE_ARB);
    for (QozImage source : {image.get(), rectangle.get()}) {
        EXPECT_THAT(Pixels{QozImage_makeCopy(source, false)}.all, ElementsAre(red, faint, blue, transparent));
        EXPECT_THAT(Pixels{QozImage_makeCopy(source, true)}.all, ElementsAre(blue, transparent, red, faint));
    }
}

TEST_F(Image, ComparesPixels)
{
    const uint8_t intensity = 100;
    const Retained luminance{QozImage_makeFromBuffer(&intensity, GL_LUMINANCE, 1, 1, {}, countFreed)};
    const Retained grey = makeImage(1, {{100, 100, 100}}), tinted = makeImage(1, {{100, 100, 103}});
    EXPECT_TRUE(QozImage_areEqual(luminance, grey) && QozImage_areEqual(grey, luminance));
    EXPECT_FALSE(QozImage_areEqual(luminance, tinted));
    // The blue values differ by 3, and the tolerance is inclusive: 2 is too small and 3 is enough.
    EXPECT_FALSE(QozImage_areEqualWithinTolerance(grey, tinted, 2));
    EXPECT_TRUE(QozImage_areEqualWithinTolerance(grey, tinted, 3));
    // Alpha alone decides: colour under zero alpha still counts as empty.
    EXPECT_TRUE(QozImage_isEmpty(makeImage(2, {transparent, {9, 9, 9, 0}})));
    EXPECT_FALSE(QozImage_isEmpty(makeImage(2, {transparent, {0, 0, 0, 1}})));
    EXPECT_THAT(takeString(QozImage_getSummary(luminance)),
                EndsWith("<br>Size: 1x1 pixels<br>Type: intensity, stored as 8-bit integer (GL_LUMINANCE8)"));
}

TEST_F(Image, ATextureLastsUntilItsLastImageAndThenGoesToItsOwner)
{
    Retained first = makeImage(1, {red, blue});
    const uint32_t texture = first->glTextureName;
    const std::string text = takeString(QozImage_getString(first));
    const std::string oversized = format(R"({"glTextureName":%u,"pixelsWide":9,"pixelsHigh":2})", texture);
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozImage_makeFromString(oversized.c_str()), nullptr); }), HasSubstr("9x2"));
    Retained second{QozImage_makeFromString(text.c_str())};
    first.reset();
    // The second image still holds the texture, so a new image of the same size must be given
    // another one.
    EXPECT_NE(makeImage(1, {green, green})->glTextureName, texture);
    EXPECT_THAT(Pixels{second}.all, ElementsAre(red, blue));
    second.reset();
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozImage_makeFromString(text.c_str()), nullptr); }), HasSubstr("No 1x2 image"));

    int returns = 0;
    // Called with the image record once the last user is gone. The context is the counter, and the
    // callback deletes the record itself.
    const auto takeBack = [](QozImage record) {
        ++*static_cast<int *>(record->freeCallbackContext);
        QozImage_deleteImage(record);
    };
    first.reset(QozImage_makeClientOwnedGlTextureRectangle(makeRectangleTexture(PooledContext{}, GL_RGBA, 1, 1),
                                                           GL_RGBA, 1, 1, takeBack, &returns));
    second.reset(QozImage_makeFromString(takeString(QozImage_getString(first)).c_str()));
    EXPECT_EQ(second->glTextureTarget, GL_TEXTURE_RECTANGLE_ARB);
    first.reset();
    EXPECT_EQ(returns, 0);
    second.reset();
    EXPECT_EQ(returns, 1);
}

TEST_F(Image, WrapModesDecideWhatLiesBeyondTheEdge)
{
    const Retained image = makeImage(2, {red, blue});
    const Retained shader{QozShader_make("Beyond")};
    QozShader_addSource(shader, QozMesh_IndividualTriangles, nullptr, nullptr, R"(#version 120
        uniform sampler2D image;
        void main() { gl_FragColor = texture2D(image, vec2(1. + gl_FragCoord.x / 2., .5)); })");
    QozShader_setUniform_QozImage(shader, "image", image);
    // The two pixels sample at 1 + 0.5 / 2 = 1.25 and 1 + 1.5 / 2 = 1.75. Repeating turns these
    // into 0.25 and 0.75, red and blue; mirroring turns them into 0.75 and 0.25, blue and red.
    for (const auto &[mode, expected] : {std::pair{QozImageWrapMode_ClampEdge, std::vector{blue, blue}},
                                         {QozImageWrapMode_Repeat, {red, blue}},
                                         {QozImageWrapMode_MirroredRepeat, {blue, red}},
                                         {QozImageWrapMode_None, {transparent, transparent}}}) {
        QozImage_setWrapMode(image, mode);
        EXPECT_EQ(Pixels{renderShader(shader, 2, 1, {})}.all, expected) << mode;
    }
}

TEST_F(Image, ThreadsDrawWithOneProgramWithoutMixingTheirValues)
{
    std::vector<std::jthread> threads;
    for (uint8_t index = 0; index < 4; ++index)
        threads.emplace_back([index] {
            for (uint8_t round = 0; round < 30; ++round) {
                const Retained image{QozImage_makeColorImage({index / 255.f, round / 255.f, 0, 1}, 8, 8)};
                // Thread and round are both in the colour, so a value from another thread or an
                // earlier round would show.
                EXPECT_THAT(Pixels{QozImage_makeCopy(image, false)}.all, Each(Pixel{index, round, 0}));
            }
        });
}

TEST_F(Image, AnotherProcessReadsASharedImageUntilItsMakerEnds)
{
    Process producer{{IMAGE_PRODUCER}};
    ASSERT_TRUE(eventually([&] { return producer.output().ends_with("\n"); }));
    const std::string text = producer.output();
    const std::string memory = format("/dev/shm/qoz-surface-%ld", surfaceOf(text));
    EXPECT_EQ(std::filesystem::status(memory).permissions(), std::filesystem::perms{0600});

    const std::string oversized = format(R"({"ioSurface":%ld,"pixelsWide":900,"pixelsHigh":2})", surfaceOf(text));
    EXPECT_THAT(logOf([&] { EXPECT_EQ(QozImage_makeFromString(oversized.c_str()), nullptr); }), HasSubstr("is 1x2"));
    EXPECT_THAT(Pixels{QozImage_makeFromString(text.c_str())}.all, ElementsAre(red, Pixel{0, 0, 128, 128}));

    // The end of its input tells the producer to finish, and the shared memory must be gone once
    // it has.
    producer.closeInput();
    EXPECT_EQ(producer.wait(), 0);
    EXPECT_FALSE(std::filesystem::exists(memory));
}

TEST_F(Image, ASurfaceIsReusedOnlyAfterItsReaderSignals)
{
    const auto share = [](Pixel pixel) { return takeString(QozImage_getInterprocessString(makeImage(1, {pixel}))); };
    const std::string first = share(red);
    // The first image is already gone, but no reader has signalled, so its surface must not be
    // handed out yet.
    EXPECT_NE(surfaceOf(share(green)), surfaceOf(first));

    uint32_t width = 0, height = 0;
    QozIoSurface surface = nullptr;
    const uint32_t texture = QozImage_resolveInterprocessJsonUsingTextureProvider(
        json::parse(first.c_str()).get(),
        [](uint32_t w, uint32_t h) { return makeRectangleTexture(PooledContext{}, GL_RGBA, w, h); }, &width, &height,
        &surface);
    const Pixels resolved{
        QozImage_makeClientOwnedGlTextureRectangle(texture, GL_RGBA, width, height, QozImage_deleteImage, nullptr)};
    EXPECT_THAT(resolved.all, ElementsAre(red));
    // Comes after the pixels were compared, because from here on the surface may be overwritten by
    // the next image. The temporary pointer deletes the reader's handle after the signal.
    QozIoSurfacePool_signal(std::unique_ptr<platform::SharedSurface>{surface}.get());

    const std::string third = share(blue);
    EXPECT_EQ(surfaceOf(third), surfaceOf(first));
    EXPECT_THAT(Pixels{QozImage_makeFromString(third.c_str())}.all, ElementsAre(blue));
    // Reading through QozImage_makeFromString has signalled by itself, so the surface is free
    // again.
    EXPECT_EQ(surfaceOf(share(white)), surfaceOf(first));
}

// The three JSON forms of an image: a colour, a texture of this process, and a surface shared between processes.

#include "base/QozLog.h"
#include "library/graphics/ImageInternals.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/QozGlTexture.h"

using namespace qoz;
using platform::SharedSurface;

namespace {

// json-c reads a null object, or a value that it can't convert, as 0.
int64_t integer(json_object *object, const char *key)
{
    return json_object_get_int64(json::member(object, key));
}

/// 0, which names nothing, for a number that doesn't fit.
uint32_t unsigned32(json_object *object, const char *key)
{
    // Both -1 and 4294967296 become 0, where a plain cast would turn them into some other number.
    const int64_t value = integer(object, key);
    return std::in_range<uint32_t>(value) ? value : 0;
}

// The surface that the JSON names, or null if it can't be opened or its size isn't the one stated.
// Callers count on that match, because `upload` goes by the surface's size while a provider is
// asked for a texture of the stated one.
std::unique_ptr<SharedSurface> openSurface(json_object *json)
{
    std::unique_ptr surface = SharedSurface::open(unsigned32(json, "ioSurface"));
    if (!surface) {
        // The message gives the number as it stands in the JSON, before `unsigned32` may have made
        // it 0.
        QOZ_LOG("Error: IOSurfaceLookup(%ld) failed.", integer(json, "ioSurface"));
    } else if (surface->width() != integer(json, "pixelsWide") || surface->height() != integer(json, "pixelsHigh")) {
        QOZ_LOG("Error in CGLTexImageIOSurface2D(): the surface is %ux%u, not %ldx%ld", surface->width(),
                surface->height(), integer(json, "pixelsWide"), integer(json, "pixelsHigh"));
        surface.reset();
    }
    return surface;
}

bool upload(const SharedSurface &surface, GLenum target, GLuint texture)
{
    glBindTexture(target, texture);
    // This gives the texture storage of the surface's size and copies the pixels into it, so the
    // texture doesn't depend on the surface afterwards.
    glTexImage2D(target, 0, GL_RGBA, static_cast<GLsizei>(surface.width()), static_cast<GLsizei>(surface.height()), 0,
                 GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, surface.pixels());
    glBindTexture(target, 0);
    const GLenum error = glGetError();
    if (error)
        QOZ_LOG("Error in CGLTexImageIOSurface2D(): OpenGL error 0x%04x", error);
    return !error;
}

QozImage readSurfaceForm(json_object *json)
{
    const std::unique_ptr surface = openSurface(json);
    if (!surface || !checkImageSize(surface->width(), surface->height()))
        return nullptr;

    const PooledContext context;
    const GLuint texture = QozGlTexturePool_use(context, GL_RGBA, surface->width(), surface->height(), GL_BGRA);
    if (!texture || !upload(*surface, GL_TEXTURE_2D, texture)) {
        // On failure no image takes over the texture, so it has to be given back here.
        returnToTexturePool(texture);
        return nullptr;
    }
    // Signalled after the upload, which is the last time that the pixels are read here.
    QozIoSurfacePool_signal(surface.get());
    return QozImage_make(texture, GL_RGBA, surface->width(), surface->height());
}

// Nothing is copied: the new image shares the texture with one that is alive. A negative size
// becomes a huge unsigned one on the way and matches no image.
QozImage readTextureForm(json_object *json, int64_t pixelsWide, int64_t pixelsHigh)
{
    QozImage image = makeImageOnLiveTexture(unsigned32(json, "glTextureName"), unsigned32(json, "glInternalFormat"),
                                            pixelsWide, pixelsHigh);
    if (!image)
        QOZ_LOG("Error: No %ldx%ld image has texture %ld.", pixelsWide, pixelsHigh, integer(json, "glTextureName"));
    return image;
}

} // namespace

QozImage QozImage_makeFromJson(json_object *json)
{
    const int64_t pixelsWide = integer(json, "pixelsWide");
    const int64_t pixelsHigh = integer(json, "pixelsHigh");
    // A size of 0 ends it before a form is chosen. Of several forms in one object a colour wins
    // over a texture, and a texture over a surface.
    if (!pixelsWide || !pixelsHigh)
        return nullptr;
    if (json::has(json, "color"))
        return QozImage_makeColorImage(QozColor_makeFromJson(json::member(json, "color")), pixelsWide, pixelsHigh);
    if (json::has(json, "glTextureName"))
        return readTextureForm(json, pixelsWide, pixelsHigh);
    return json::has(json, "ioSurface") ? readSurfaceForm(json) : nullptr;
}

json_object *QozImage_getJson(QozImage image)
{
    if (!image)
        return nullptr;
    // The JSON has the texture's name but no hold on it, so some image must keep the texture alive
    // until this is read.
    return json::makeObject({{"glTextureName", json_object_new_int64(image->glTextureName)},
                             {"glInternalFormat", json_object_new_int64(image->glInternalFormat)},
                             {"pixelsWide", json_object_new_uint64(image->pixelsWide)},
                             {"pixelsHigh", json_object_new_uint64(image->pixelsHigh)}});
}

json_object *QozImage_getInterprocessJson(QozImage image)
{
    if (!image)
        return nullptr;
    // A texture's name means nothing in another process, so the pixels are drawn into a shared
    // surface and its identifier is sent instead.
    const uint64_t id = drawPassthroughCopy(image, true);
    return json::makeObject({{"ioSurface", json_object_new_uint64(id)},
                             {"pixelsWide", json_object_new_uint64(image->pixelsWide)},
                             {"pixelsHigh", json_object_new_uint64(image->pixelsHigh)}});
}

char *QozImage_getInterprocessString(QozImage image)
{
    // `Owned` keeps the JSON until the end of the statement, so its text is still there to be
    // copied.
    return copyString(json::print(json::Owned{QozImage_getInterprocessJson(image)}.get()));
}

uint32_t QozImage_resolveInterprocessJsonUsingTextureProvider(json_object *json,
                                                              const QozImage_textureProvider &provider,
                                                              uint32_t *pixelsWide, uint32_t *pixelsHigh,
                                                              QozIoSurface *surface)
{
    for (auto [key, size] : {std::pair{"pixelsWide", pixelsWide}, {"pixelsHigh", pixelsHigh}}) {
        // A size is stored as soon as its key is found, so the outputs may have been written even
        // when the function returns 0.
        if (!json::has(json, key))
            return 0;
        *size = unsigned32(json, key);
    }

    // Before the provider is asked, so that it never makes a texture for a size that is made up.
    std::unique_ptr opened = json::has(json, "ioSurface") ? openSurface(json) : nullptr;
    // An open surface has matched the stated size, so the provider gets the dimensions that
    // `upload` will use.
    const GLuint texture = opened ? provider(*pixelsWide, *pixelsHigh) : 0;
    if (!texture)
        return 0;
    // Until it is released below, `opened` still owns the surface and deletes it on a failure;
    // `*surface` is left as it was.
    if (const PooledContext context; !context || !upload(*opened, GL_TEXTURE_RECTANGLE_ARB, texture))
        return 0;
    *surface = opened.release();
    return texture;
}

/*
 * Creates textures, counts references to them by name and recycles them. QozGlTexturePool_use
 * takes an idle texture of exactly the wanted storage or makes one, and records it with a count of
 * zero; the caller then retains it. Textures made elsewhere get their record at the first retain.
 * When the last reference goes, the record is removed and the texture passes to the client's
 * callback or to the idle pool. The rest answers questions about formats and limits.
 */
#include "support/glpool/QozGlTexture.h"

#include "base/QozLog.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/IdleObjects.h"

#include <unordered_map>

using namespace qoz;

namespace {

// What an idle texture must match in full to be used again, since its storage isn't reallocated.
struct Storage {
    GLenum internalFormat;
    uint64_t width, height;

    bool operator==(const Storage &) const = default;
    // Also false for any size when there is no usable OpenGL, as the maximum is 0 then.
    bool isPossible() const { return width && height && std::max(width, height) <= maximumTextureSize(); }
};

struct IdleTexture {
    static constexpr platform::Seconds lifetime{1};

    GLuint name;
    Storage storage;

    void dispose() const
    {
        if (const AnyContext context{})
            glDeleteTextures(1, &name);
    }
};

struct UsedTexture {
    // Empty for a texture first seen by QozGlTexture_retain; the release then has to rely on the
    // size and format its caller gives.
    std::optional<Storage> storage; ///< Known for those that came from the pool.
    unsigned count = 0;
    QozImage_freeCallback freeCallback = nullptr;
    void *freeCallbackContext = nullptr;
};

struct UsedTextures {
    std::mutex mutex;
    std::unordered_map<GLuint, UsedTexture> byName;
};

Immortal<UsedTextures> used;

/// The texture's record, if that was its last reference.
std::optional<UsedTexture> dropReference(GLuint texture)
{
    std::lock_guard lock{used->mutex};
    const auto found = used->byName.find(texture);
    // A count of zero belongs to a pool texture that was handed out but not yet retained. Checking
    // for it keeps the unsigned count from wrapping around.
    if (found == used->byName.end() || found->second.count == 0)
        QOZ_LOG("Error: Couldn't release texture %u, since it isn't retained.", texture);
    else if (--found->second.count == 0)
        return used->byName.extract(found).mapped();
    return std::nullopt;
}

// On success the texture stays bound to `target`; both callers go on to setSampling, which unbinds
// it.
GLuint makeTexture(GLenum target, const Storage &storage, GLenum format)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(target, texture);
    glTexImage2D(target, 0, static_cast<GLint>(storage.internalFormat), static_cast<GLsizei>(storage.width),
                 static_cast<GLsizei>(storage.height), 0, format, QozGlTexture_getType(format), nullptr);
    // glTexImage2D returns nothing, so the width is read back, and 0 is taken to mean that there
    // is no storage.
    GLint width = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
    if (width)
        return texture;
    glDeleteTextures(1, &texture);
    return 0;
}

void setSampling(GLenum target, GLuint texture, GLint wrap)
{
    glBindTexture(target, texture);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(target, 0);
}

uint8_t bytesPerChannel(GLenum internalFormat)
{
    switch (internalFormat) {
    case GL_RGBA32F_ARB:
        return 4;
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT16:
    case GL_R16:
    case GL_LUMINANCE16F_ARB:
    case GL_LUMINANCE_ALPHA16F_ARB:
    case GL_RGB16:
    case GL_RGB16F_ARB:
    case GL_RGBA16:
    case GL_RGBA16I_EXT:
    case GL_RGBA16F_ARB:
        return 2;
    default:
        return 1;
    }
}

} // namespace

uint32_t QozGlTexturePool_use(QozGlContext context, uint32_t internalFormat, uint64_t width, uint64_t height,
                              uint32_t format)
{
    const platform::GlScope scope{context};
    const Storage storage{internalFormat, width, height};
    if (!context || !storage.isPossible())
        return 0;

    const std::optional idle =
        IdleObjects<IdleTexture>::shared().take([&](const IdleTexture &texture) { return texture.storage == storage; });
    // `format` matters only for a new texture, where no pixels are passed but GL still wants a
    // valid combination.
    const GLuint texture = idle ? idle->name : makeTexture(GL_TEXTURE_2D, storage, format);
    if (!texture)
        return 0;
    // Set for reused textures too, since an earlier user may have changed the parameters. The
    // border colour is transparent black unless somebody sets another.
    setSampling(GL_TEXTURE_2D, texture, GL_CLAMP_TO_BORDER);

    std::lock_guard lock{used->mutex};
    // Replaces any old record of that name, with a count of zero and no callback, so that the next
    // retain is the first.
    used->byName[texture] = {storage};
    return texture;
}

void QozGlTexture_retain(uint32_t texture, QozImage_freeCallback freeCallback, void *freeCallbackContext)
{
    if (!texture)
        return;
    std::lock_guard lock{used->mutex};
    // Creates the record if there is none. Callbacks passed with later references are ignored.
    if (UsedTexture &record = used->byName[texture]; record.count++ == 0) {
        record.freeCallback = freeCallback;
        record.freeCallbackContext = freeCallbackContext;
    }
}

void QozGlTexture_release(uint32_t internalFormat, uint16_t width, uint16_t height, uint32_t texture, uint32_t target)
{
    // dropReference has let go of the mutex when it returns, so the callback below may itself
    // retain or release textures.
    const std::optional record = texture ? dropReference(texture) : std::nullopt;
    if (record && record->freeCallback) {
        _QozImage image{texture, internalFormat, target, width, height, record->freeCallbackContext};
        record->freeCallback(&image);
    } else if (record) {
        const Storage described{internalFormat, width, height};
        // The storage recorded at creation goes before the caller's description, as the pool must
        // know the true size to match requests.
        IdleObjects<IdleTexture>::shared().put({texture, record->storage.value_or(described)});
    }
}

uint32_t QozGlTexture_getType(uint32_t format)
{
    return format == GL_BGRA ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_BYTE;
}

uint8_t QozGlTexture_getChannelCount(uint32_t format)
{
    switch (format) {
    case GL_RED:
    case GL_R16:
    case GL_LUMINANCE:
    case GL_LUMINANCE8:
    case GL_LUMINANCE16F_ARB:
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT16:
        return 1;
    case GL_LUMINANCE_ALPHA:
    case GL_LUMINANCE8_ALPHA8:
    case GL_LUMINANCE_ALPHA16F_ARB:
    // Two values per pixel: each has its own luma and shares its chroma with a neighbour.
    case GL_YCBCR_422_APPLE:
        return 2;
    case GL_RGB:
    case GL_BGR:
    case GL_RGB8:
    case GL_RGB16:
    case GL_RGB16F_ARB:
        return 3;
    default:
        return 4;
    }
}

uint8_t QozGlTexture_getBytesPerPixel(uint32_t internalFormat, uint32_t format)
{
    // The channels come from the pixel format and their width from the internal format: GL_RGBA
    // with GL_RGBA16 gives 4 × 2 = 8.
    return QozGlTexture_getChannelCount(format) * bytesPerChannel(internalFormat);
}

uint64_t QozGlTexture_getMaximumTextureBytes(QozGlContext context)
{
    const platform::GlScope scope{context};
    if (!context || !epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        return 0;
    // The extension reports kilobytes. The multiplication is done in 64 bits, since 4 GB and more
    // wouldn't fit into 32.
    return uint64_t{1024} * glInteger(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX);
}

uint64_t qoz::maximumTextureSize()
{
    // Asked once and kept. A driver's 16384 stays as it is, while 131072 would be cut to 65535,
    // since QozGlTexture_release takes 16-bit sizes.
    static const uint64_t size = [] {
        const AnyContext context;
        return context ? std::min(glInteger(GL_MAX_TEXTURE_SIZE), UINT16_MAX) : 0;
    }();
    return size;
}

void qoz::returnToTexturePool(uint32_t texture)
{
    // Raises the count from 0 to 1 without a callback, so that the release drops it to 0 and fills
    // the pool. The zeros passed there are not used, because the record holds the storage.
    QozGlTexture_retain(texture, nullptr, nullptr);
    QozGlTexture_release(0, 0, 0, texture, GL_TEXTURE_2D);
}

// Neither recorded nor pooled, so no reference count stands between the caller and its deletion.
uint32_t qoz::makeRectangleTexture(QozGlContext context, uint32_t internalFormat, uint64_t width, uint64_t height)
{
    const platform::GlScope scope{context};
    const Storage storage{internalFormat, width, height};
    const GLuint texture =
        context && storage.isPossible() ? makeTexture(GL_TEXTURE_RECTANGLE_ARB, storage, GL_BGRA) : 0;
    if (texture)
        setSampling(GL_TEXTURE_RECTANGLE_ARB, texture, GL_CLAMP_TO_EDGE);
    return texture;
}

/*
 * Shares a block of pixels between processes through POSIX shared memory, whose name is built from
 * a random number. The creator reserves the memory, maps it and then writes the header; an opener
 * checks that header against the memory's size before it maps the same pages. Descriptors serve
 * only this setup, since a mapping outlasts them. Each object unmaps by the size it recorded
 * itself, not by the header, which other processes can write.
 */
#include "platform/surface/SharedSurface.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>

namespace qoz::platform {

struct SharedSurface::Header {
    uint32_t width;
    uint32_t height;
    uint32_t isConsumed;

    /// Of the whole surface; 0 for a size that none can have.
    static off_t byteCount(uint32_t width, uint32_t height)
    {
        // A surface of 2 by 3 takes 12 bytes of header and 24 of pixels, so 36. The 0 for an
        // unsound size makes `create` fail, since posix_fallocate refuses an empty range, and
        // never matches in `open`, which has read a whole header by then.
        const bool isSound = width && height && width <= UINT16_MAX && height <= UINT16_MAX;
        return isSound ? sizeof(Header) + off_t{4} * width * height : 0;
    }
};

namespace {

std::string nameOf(uint32_t id)
{
    return "/qoz-surface-" + std::to_string(id);
}

struct File {
    const int descriptor;
    ~File()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
};

} // namespace

std::unique_ptr<SharedSurface> SharedSurface::create(uint32_t width, uint32_t height)
{
    std::random_device entropy;
    for (;;) {
        const uint32_t id = std::uniform_int_distribution<uint32_t>{1, INT32_MAX}(entropy);
        const File file{shm_open(nameOf(id).c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR)};
        if (file.descriptor < 0 && errno == EEXIST)
            continue;
        if (file.descriptor < 0)
            return nullptr;

        // Owns the name from here on, so that a failure below unlinks it; `_header` is still null
        // then and nothing is unmapped.
        std::unique_ptr<SharedSurface> surface{new SharedSurface{id, true}};
        // Reserved now, since touching a page that the system cannot supply would end the process.
        if (posix_fallocate(file.descriptor, 0, Header::byteCount(width, height)) != 0
            || !surface->map(file.descriptor, width, height))
            return nullptr;
        *surface->_header = {width, height, false};
        return surface;
    }
}

std::unique_ptr<SharedSurface> SharedSurface::open(uint32_t id)
{
    const File file{shm_open(nameOf(id).c_str(), O_RDWR, 0)};
    struct stat status;
    Header header;
    // A failed shm_open gives a negative descriptor, which fstat rejects. Until the creator has
    // filled in both sides, the zeros of fresh memory make the expected size 0, and the surface is
    // refused.
    if (fstat(file.descriptor, &status) != 0 || status.st_uid != geteuid()
        || pread(file.descriptor, &header, sizeof header, 0) != sizeof header
        || status.st_size != Header::byteCount(header.width, header.height))
        return nullptr;

    std::unique_ptr<SharedSurface> surface{new SharedSurface{id, false}};
    return surface->map(file.descriptor, header.width, header.height) ? std::move(surface) : nullptr;
}

SharedSurface::~SharedSurface()
{
    if (_header)
        munmap(_header, Header::byteCount(_width, _height));
    if (_isCreator)
        shm_unlink(nameOf(_id).c_str());
}

bool SharedSurface::map(int file, uint32_t width, uint32_t height)
{
    void *memory = mmap(nullptr, Header::byteCount(width, height), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED)
        return false;
    _header = static_cast<Header *>(memory);
    _width = width;
    _height = height;
    return true;
}

std::byte *SharedSurface::pixels() const
{
    return reinterpret_cast<std::byte *>(_header + 1);
}

bool SharedSurface::isConsumed() const
{
    return std::atomic_ref{_header->isConsumed}.load();
}

void SharedSurface::setConsumed(bool isConsumed)
{
    std::atomic_ref{_header->isConsumed}.store(isConsumed);
}

} // namespace qoz::platform

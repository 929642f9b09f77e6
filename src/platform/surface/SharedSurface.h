// Pixels in memory that the user's other processes can open by a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qoz::platform {

/// Four bytes a pixel, rows packed. The number stops naming the surface when its creator destroys it; whoever has it
/// open by then keeps the pixels.
class SharedSurface {
public:
    /// Null if the memory cannot be had.
    static std::unique_ptr<SharedSurface> create(uint32_t width, uint32_t height);
    /// Null unless `id` names a sound surface of this user's.
    static std::unique_ptr<SharedSurface> open(uint32_t id);

    SharedSurface(const SharedSurface &) = delete;
    SharedSurface &operator=(const SharedSurface &) = delete;
    ~SharedSurface();

    /// From 1 to 2³¹ − 1.
    uint32_t id() const { return _id; }
    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }
    std::byte *pixels() const;

    /// A flag that every process sees, for a reader to say that it has finished.
    bool isConsumed() const;
    void setConsumed(bool isConsumed);

private:
    struct Header;
    SharedSurface(uint32_t id, bool isCreator) : _id{id}, _isCreator{isCreator} {}

    bool map(int file, uint32_t width, uint32_t height);

    const uint32_t _id;
    const bool _isCreator;
    uint32_t _width = 0;
    uint32_t _height = 0;
    Header *_header = nullptr;
};

} // namespace qoz::platform

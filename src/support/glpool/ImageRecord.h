// The record behind an image. It lies this low because the texture pool hands one to a client's free callback.
#pragma once

#include <cstdint>

struct _QozImage {
    uint32_t glTextureName;
    uint32_t glInternalFormat;
    uint32_t glTextureTarget;
    uint64_t pixelsWide;
    uint64_t pixelsHigh;
    void *freeCallbackContext;
};

/// Null is "no image".
using QozImage = _QozImage *;

/// Gets a client's texture back. The record lasts only for the call.
using QozImage_freeCallback = void (*)(QozImage image);

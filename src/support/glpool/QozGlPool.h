// The pool of GL buffers. Any thread.
#pragma once

#include <cstdint>

enum QozGlPoolType : int32_t { QozGlPool_ArrayBuffer, QozGlPool_ElementArrayBuffer };

extern "C" {

/// A buffer of at least that size, for the caller to retain at once; 0 if there is no usable OpenGL.
uint32_t QozGlPool_use(QozGlPoolType type, uint64_t size);

/// Both ignore buffer 0. The last release gives the buffer back to the pool.
void QozGlPool_retainF(uint32_t buffer, const char *file, unsigned int line, const char *function);
void QozGlPool_releaseF(QozGlPoolType type, uint64_t size, uint32_t buffer, const char *file, unsigned int line,
                        const char *function);
}

/// The same, with the position of the call.
#define QozGlPool_retain(buffer) QozGlPool_retainF(buffer, __FILE__, __LINE__, __func__)
#define QozGlPool_release(type, size, buffer) QozGlPool_releaseF(type, size, buffer, __FILE__, __LINE__, __func__)

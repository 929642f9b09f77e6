// The GLSL compiler. Any thread.
//
// Each text is compiled once, but each context links programs of its own: drivers ignore a uniform that is set to the
// value it has, so a context would go on drawing with its old one if another context had set the new one first.
#pragma once

#include "support/glcontext/QozGlContext.h"
#include "support/glpool/ElementAssemblyMethod.h"

namespace qoz {

struct UniformLocations;

/// Every program has its vertex attributes at these locations, so one vertex array serves any shader.
enum AttributeLocation : uint32_t {
    PositionAttribute,
    NormalAttribute,
    TangentAttribute,
    BitangentAttribute,
    TextureCoordinateAttribute,
};

constexpr const char *attributeNames[] = {"position", "normal", "tangent", "bitangent", "textureCoordinate"};

} // namespace qoz

/// Lasts as long as the process, so its name may serve as the key to locations that a caller remembers.
struct QozGlProgram {
    uint32_t programName; ///< 0 if linking failed.
    const qoz::UniformLocations *uniforms;
};

extern "C" {

/// Compiles GLSL 1.20 in which `include(name)` stands for the module glsl/name.glsl. A geometry stage is compiled as
/// GLSL 1.50 and gets its layout when linked. Errors are reported then too, since only a program has a name.
uint32_t QozGlShader_use(QozGlContext context, uint32_t type, const char *source);

/// A geometry or fragment shader of 0 means none. `description` is for messages. The geometry stage may emit
/// `expectedOutputPrimitiveCount` triangles for each primitive it is given.
QozGlProgram QozGlProgram_use(QozGlContext context, const char *description, uint32_t vertexShader,
                              uint32_t geometryShader, uint32_t fragmentShader,
                              QozMesh_ElementAssemblyMethod inputPrimitiveMode, uint32_t expectedOutputPrimitiveCount);

/// −1 if the program has no such active uniform. Needs no context and takes no lock.
int QozGlProgram_getUniformLocation(QozGlProgram program, const char *uniform);

/// Uniform values belong to the program, so a thread holds this lock from setting them until it has drawn.
void QozGlProgram_lock(uint32_t programName);
void QozGlProgram_unlock(uint32_t programName);
}

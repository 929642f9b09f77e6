// Shaders: a GLSL program for each kind of primitive, and the values of their uniforms. Any thread; every function
// accepts a null shader. The ready-made ones are in StockShaders.h.
#pragma once

#include "library/graphics/QozImage.h"
#include "support/glpool/QozGlProgram.h"
#include "type/QozBoolean.h"
#include "type/QozInteger.h"
#include "type/QozPoint2d.h"
#include "type/QozPoint3d.h"
#include "type/QozPoint4d.h"
#include "type/QozReal.h"

#include <mutex>
#include <variant>

struct _QozShader {
    struct Program {
        std::string vertexSource, geometrySource, fragmentSource; ///< Empty where there is none.
        uint32_t expectedOutputPrimitiveCount = 1;
        bool mayChangeOutputPrimitiveCount = false;
        uint32_t glVertexShaderName = 0, glGeometryShaderName = 0, glFragmentShaderName = 0;
        QozGlProgram glProgram{}; ///< For the context that used it last.
    };

    struct Uniform {
        using Value = std::variant<qoz::Retained<QozImage>, QozBoolean, QozInteger, QozReal, QozPoint2d, QozPoint3d,
                                   QozPoint4d, QozColor>;
        std::string name;
        Value value;
    };

    // Set by the maker, and not changed once the shader is shared.
    std::string name;
    float shapeScale = 1;               ///< How much of its quad the visible shape fills.
    bool noDepthWrite = false;          ///< To be drawn without writing depth and without culling.
    const char *alphaUniform = nullptr; ///< The colour uniform whose alpha every fragment has, if there is one.
    /// Its triangles look the same if their positions come multiplied by the modelview matrix, and nothing else comes.
    bool needsOnlyPlacedPositions = false;

    // Guarded by `lock`, which is also held from activation to deactivation.
    Program pointProgram, lineProgram, triangleProgram;
    std::vector<Uniform> uniforms;
    qoz::Retained<QozImage> colorBuffer, depthBuffer; ///< Copies of the framebuffer, while active.
    std::vector<uint32_t> boundTargets;               ///< Of each texture unit in use, while active.
    std::recursive_mutex lock;

    Program &programFor(QozMesh_ElementAssemblyMethod method);
    Uniform *findUniform(std::string_view uniform);
};

using QozShader = _QozShader *;

QOZ_DECLARE_TYPE(QozShader);
QOZ_DECLARE_LIST(QozShader);

extern "C" {

QozShader QozShader_make(const char *name);
QozShader QozShader_make_QozShader(QozShader shader);

/// The heap's destroy function for shaders.
void QozShader_free(void *shader);

/// A null vertex source stands for the default one; a null geometry or fragment source changes nothing.
/// Has no effect on a program that has been drawn with.
void QozShader_addSource(QozShader shader, QozMesh_ElementAssemblyMethod method, const char *vertexSource,
                         const char *geometrySource, const char *fragmentSource);

void QozShader_setExpectedOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method, uint32_t count);
uint32_t QozShader_getExpectedOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method);
void QozShader_setMayChangeOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method, bool mayChange);
bool QozShader_getMayChangeOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method);

/// Whether no program has a fragment source.
bool QozShader_isTransformFeedback(QozShader shader);

/// Whether every fragment is known to have an alpha of 1, so that normal blending would change nothing.
bool QozShader_isOpaque(QozShader shader);

void QozShader_setUniform_QozImage(QozShader shader, const char *uniform, QozImage image);
void QozShader_setUniform_QozBoolean(QozShader shader, const char *uniform, QozBoolean value);
void QozShader_setUniform_QozInteger(QozShader shader, const char *uniform, QozInteger value);
void QozShader_setUniform_QozReal(QozShader shader, const char *uniform, QozReal value);
void QozShader_setUniform_QozPoint2d(QozShader shader, const char *uniform, QozPoint2d point);
void QozShader_setUniform_QozPoint3d(QozShader shader, const char *uniform, QozPoint3d point);
void QozShader_setUniform_QozPoint4d(QozShader shader, const char *uniform, QozPoint4d point);

/// Premultiplies the colour.
void QozShader_setUniform_QozColor(QozShader shader, const char *uniform, QozColor color);

/// Borrowed from the shader; or null.
QozImage QozShader_getUniform_QozImage(QozShader shader, const char *uniform);

/// Compiles the program for `method` if need be; false if there is none. Each location asked for is its
/// `qoz::AttributeLocation`, or −1 if the program doesn't use the attribute.
bool QozShader_getAttributeLocations(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context,
                                     int *position, int *normal, int *tangent, int *bitangent, int *textureCoordinate);

/// Makes the program for `method` current, with the shader's uniforms and textures, for any number of draws.
/// After success, and only then, the same thread deactivates the shader before it activates another.
bool QozShader_activate(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context,
                        QozGlProgram *program);
void QozShader_deactivate(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context);

/// Leaves the context without a current program.
void QozShader_cleanupContext(QozGlContext context);

/// From scene units, over an image shown 2 wide, to texture coordinates.
QozReal QozShader_samplerSizeFromQozSize(QozReal size);
QozPoint2d QozShader_samplerCoordinatesFromQozCoordinates(QozImage image, QozPoint2d point);
}

namespace qoz {

/// Keeps a shader active for as long as it lives.
class ActiveShader {
public:
    ActiveShader(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context);
    ActiveShader(const ActiveShader &) = delete;
    ActiveShader &operator=(const ActiveShader &) = delete;
    ~ActiveShader();

    /// Whether activation succeeded.
    explicit operator bool() const { return _program.programName != 0; }

    QozGlProgram program() const { return _program; }
    int location(const char *uniform) const { return QozGlProgram_getUniformLocation(_program, uniform); }

    /// Whether activation copied the framebuffer for the program to read. The next object needs a fresh copy, and so
    /// an activation of its own.
    bool readsFramebuffer() const { return _shader->colorBuffer || _shader->depthBuffer; }

private:
    const QozShader _shader;
    const QozMesh_ElementAssemblyMethod _method;
    const QozGlContext _context;
    QozGlProgram _program{};
};

} // namespace qoz

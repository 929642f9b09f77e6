/*
 * Keeps what a shader is made of until it is needed for drawing: sources and primitive counts for
 * triangles, lines and points, and a list of named uniform values. Setters and getters reach that
 * state through `locked`, which also takes care of null shaders. Nothing is compiled or loaded by
 * the setters; activation picks up the sources and values later. Activation keeps the same
 * recursive lock until deactivation, so other threads wait in these functions meanwhile, while the
 * drawing thread can still call them.
 */
#include "library/graphics/Glsl.h"
#include "library/graphics/StockShaders.h"
#include "type/PointerForm.h"

using namespace qoz;

QOZ_DEFINE_TYPE(QozShader, R"({
    "title" : "Graphics Shader", "description" : "A graphics shader program, specifying how to render a 3D object.",
    "keywords" : [ "glsl", "fragment", "vertex" ], "version" : "1.0.0",
    "dependencies" : [ "QozColor", "QozImage", "QozInteger", "QozMesh", "QozPoint2d", "QozPoint3d", "QozPoint4d",
    "QozReal", "QozText", "QozList_QozInteger", "QozList_QozImage", "QozList_QozColor", "QozList_QozText",
    "QozGlContext", "QozGlPool", "OpenGL.framework" ] })");
QOZ_DEFINE_LIST(QozShader);

namespace {

/// Runs `action` under the shader's lock. Without a shader, gives its result type's default.
template <class Action>
auto locked(QozShader shader, Action action)
{
    // For an action without a result this is `void()`, so setters simply do nothing. Otherwise the
    // caller gets false, 0 or null.
    if (!shader)
        return decltype(action())();
    std::lock_guard lock{shader->lock};
    return action();
}

void setUniform(QozShader shader, const char *name, _QozShader::Uniform::Value value)
{
    // Swapped, so that the image being replaced is released outside the lock.
    locked(shader, [&] {
        // The swap replaces the type along with the value, so a name that held a number can go on
        // to hold an image. Names stay unique in the list, and one that the program doesn't use is
        // skipped on loading.
        if (_QozShader::Uniform *uniform = shader->findUniform(orElse(name)))
            std::swap(uniform->value, value);
        else
            shader->uniforms.push_back({orElse(name), std::move(value)});
    });
}

// Null if the name is null, unknown, or holds a value of another type. The result points into
// `uniforms`, so it is good only under the lock and until a uniform is added.
template <class T>
const T *findValue(QozShader shader, const char *name)
{
    const _QozShader::Uniform *uniform = name ? shader->findUniform(name) : nullptr;
    return uniform ? std::get_if<T>(&uniform->value) : nullptr;
}

} // namespace

// Methods that expand to the same primitive share one program, and whatever expands to neither
// triangles nor lines gets the one for points. Takes no lock; that is up to the caller.
_QozShader::Program &_QozShader::programFor(QozMesh_ElementAssemblyMethod method)
{
    switch (QozMesh_getExpandedPrimitiveMode(method)) {
    case QozMesh_IndividualTriangles:
        return triangleProgram;
    case QozMesh_IndividualLines:
        return lineProgram;
    default:
        return pointProgram;
    }
}

// The caller holds the lock. Adding a uniform may move the list, which leaves earlier results
// dangling.
_QozShader::Uniform *_QozShader::findUniform(std::string_view uniform)
{
    const auto found = std::ranges::find(uniforms, uniform, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

// A new shader has no vertex source, so activation fails until `QozShader_addSource` supplies one
// for the kind of primitive to be drawn.
QozShader QozShader_make(const char *name)
{
    return registered(new _QozShader{orElse(name)}, "shader", QozShader_free);
}

// The same object, not a copy: a uniform set through one is seen through the other.
QozShader QozShader_make_QozShader(QozShader shader)
{
    return shader;
}

void QozShader_free(void *shader)
{
    // The cast lets the destructor run, which releases the images held by the uniforms. The shader
    // must not be active, since its mutex would still be locked.
    delete static_cast<QozShader>(shader);
}

void QozShader_addSource(QozShader shader, QozMesh_ElementAssemblyMethod method, const char *vertexSource,
                         const char *geometrySource, const char *fragmentSource)
{
    locked(shader, [&] {
        _QozShader::Program &program = shader->programFor(method);
        program.vertexSource = orElse(vertexSource, glsl::defaultVertex);
        if (geometrySource)
            program.geometrySource = geometrySource;
        if (fragmentSource)
            program.fragmentSource = fragmentSource;
    });
}

void QozShader_setExpectedOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method, uint32_t count)
{
    // Passed on at every activation, so unlike a source, the count can still change after the
    // first draw.
    locked(shader, [&] { shader->programFor(method).expectedOutputPrimitiveCount = count; });
}

uint32_t QozShader_getExpectedOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method)
{
    return locked(shader, [&] { return shader->programFor(method).expectedOutputPrimitiveCount; });
}

void QozShader_setMayChangeOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method, bool mayChange)
{
    locked(shader, [&] { shader->programFor(method).mayChangeOutputPrimitiveCount = mayChange; });
}

bool QozShader_getMayChangeOutputPrimitiveCount(QozShader shader, QozMesh_ElementAssemblyMethod method)
{
    return locked(shader, [&] { return shader->programFor(method).mayChangeOutputPrimitiveCount; });
}

bool QozShader_isTransformFeedback(QozShader shader)
{
    // Also true of a shader that has no sources at all.
    return locked(shader, [&] {
        return shader->pointProgram.fragmentSource.empty() && shader->lineProgram.fragmentSource.empty()
               && shader->triangleProgram.fragmentSource.empty();
    });
}

bool QozShader_isOpaque(QozShader shader)
{
    // Errs towards false: for a shader without an alpha uniform, for one whose colour has not been
    // set, and for any alpha other than exactly 1.
    return locked(shader, [&] {
        const auto *color = findValue<QozColor>(shader, shader->alphaUniform);
        return color && color->a == 1;
    });
}

void QozShader_setUniform_QozImage(QozShader shader, const char *uniform, QozImage image)
{
    // The shader keeps the image alive until the uniform is replaced or the shader is freed.
    setUniform(shader, uniform, Retained{image});
}

void QozShader_setUniform_QozBoolean(QozShader shader, const char *uniform, QozBoolean value)
{
    setUniform(shader, uniform, value);
}

void QozShader_setUniform_QozInteger(QozShader shader, const char *uniform, QozInteger value)
{
    setUniform(shader, uniform, value);
}

// The stored type decides which `glUniform` call is made, so a GLSL float needs this setter and
// not the one for integers.
void QozShader_setUniform_QozReal(QozShader shader, const char *uniform, QozReal value)
{
    setUniform(shader, uniform, value);
}

void QozShader_setUniform_QozPoint2d(QozShader shader, const char *uniform, QozPoint2d point)
{
    setUniform(shader, uniform, point);
}

void QozShader_setUniform_QozPoint3d(QozShader shader, const char *uniform, QozPoint3d point)
{
    setUniform(shader, uniform, point);
}

void QozShader_setUniform_QozPoint4d(QozShader shader, const char *uniform, QozPoint4d point)
{
    setUniform(shader, uniform, point);
}

void QozShader_setUniform_QozColor(QozShader shader, const char *uniform, QozColor color)
{
    // For example, red 1 and green .5 at alpha .5 are stored as .5 and .25.
    setUniform(shader, uniform, QozColor_premultiply(color));
}

QozImage QozShader_getUniform_QozImage(QozShader shader, const char *uniform)
{
    // The shader's reference is the only one behind the result, so a caller that keeps the image
    // past the next change of this uniform has to retain it.
    return locked(shader, [&] {
        const auto *image = findValue<Retained<QozImage>>(shader, uniform);
        return image ? image->get() : nullptr;
    });
}

QozShader QozShader_makeFromJson(json_object *json)
{
    if (!json)
        return nullptr;
    // An object without an address means the default shader, whereas no object at all means no
    // shader.
    if (!json::has(json, "pointer"))
        return QozShader_makeDefaultShader();
    return static_cast<QozShader>(readPointer(json, QozShader_free, "There's no shader at"));
}

json_object *QozShader_getJson(QozShader shader)
{
    return writePointer(shader);
}

char *QozShader_getSummary(QozShader shader)
{
    return copyString(shader ? shader->name : "(no shader)");
}

QozReal QozShader_samplerSizeFromQozSize(QozReal size)
{
    return size / 2;
}

QozPoint2d QozShader_samplerCoordinatesFromQozCoordinates(QozImage image, QozPoint2d point)
{
    const float height = image ? QozImage_getRectangle(image).size.y : 2;
    // With a height of 1, the point (−1, .25) becomes (0, .75). The origin always lands in the
    // middle, at (.5, .5).
    return {point.x / 2 + .5f, point.y / height + .5f};
}

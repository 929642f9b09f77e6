// Getting a shader ready to draw with, and putting it away again.

#include "base/QozLog.h"
#include "library/graphics/Framebuffer.h"
#include "library/graphics/NoiseTextures.h"
#include "library/graphics/QozShader.h"

using namespace qoz;
using platform::GlScope;

namespace {

/// Whether there is a program for `method`, be it one that doesn't link. The shader's lock is held.
bool ensureUploaded(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context)
{
    _QozShader::Program &program = shader->programFor(method);
    // No vertex source means that this kind of primitive was never given a program.
    if (program.vertexSource.empty())
        return false;

    // Once a program has linked, its sources are not looked at again. As long as the name is 0, be
    // it before the first use or after a failure, the shaders are requested anew on every call.
    if (!program.glProgram.programName) {
        const auto compile = [&](GLenum type, const std::string &source) {
            return source.empty() ? 0 : QozGlShader_use(context, type, source.c_str());
        };
        program.glVertexShaderName = compile(GL_VERTEX_SHADER, program.vertexSource);
        program.glGeometryShaderName = compile(GL_GEOMETRY_SHADER, program.geometrySource);
        program.glFragmentShaderName = compile(GL_FRAGMENT_SHADER, program.fragmentSource);
    }
    // Requested every time, because the stored program is the one for the last context, and
    // because methods that share this entry may differ from call to call.
    program.glProgram =
        QozGlProgram_use(context, shader->name.c_str(), program.glVertexShaderName, program.glGeometryShaderName,
                         program.glFragmentShaderName, method, program.expectedOutputPrimitiveCount);
    return true;
}

void useProgram(GLuint program)
{
    // Saves the switch, and in debug mode the validation, when the program is current already. The
    // comparison is by value, as one side may be signed.
    if (std::cmp_equal(glInteger(GL_CURRENT_PROGRAM), program))
        return;
    if (QozIsDebugEnabled()) {
        glValidateProgram(program);
        char message[4096] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        if (*message)
            QOZ_LOG("%s", message);
    }
    glUseProgram(program);
}

/// Gives a uniform of the current program its value. Textures take one unit after another.
struct UniformLoader {
    // `std::visit` picks the overload by the type stored in the uniform. The program must be
    // current, since `glUniform` calls act on that one.
    QozShader shader;
    GLint location;

    void operator()(QozBoolean value) const { glUniform1i(location, static_cast<GLint>(value)); }
    void operator()(QozInteger value) const { glUniform1i(location, static_cast<GLint>(value)); }
    void operator()(QozReal value) const { glUniform1f(location, static_cast<float>(value)); }
    void operator()(QozPoint2d point) const { glUniform2f(location, point.x, point.y); }
    void operator()(QozPoint3d point) const { glUniform3f(location, point.x, point.y, point.z); }
    void operator()(QozPoint4d point) const { glUniform4f(location, point.x, point.y, point.z, point.w); }
    void operator()(QozColor color) const { glUniform4f(location, color.r, color.g, color.b, color.a); }

    void operator()(QozImage image) const
    {
        if (image) {
            bindTexture(image->glTextureTarget, image->glTextureName);
        } else {
            // The sampler may be of either kind, so both targets of the unit are emptied. Only the
            // first is recorded, as the second has nothing left to unbind.
            bindTexture(GL_TEXTURE_2D, 0);
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
        }
    }

    void bindTexture(GLenum target, GLuint texture) const
    {
        // The number of textures bound so far is the next free unit: 0 for the first, 2 for the
        // third. The uniform takes this plain number, while `glActiveTexture` wants it added to
        // `GL_TEXTURE0`.
        const auto unit = static_cast<GLint>(shader->boundTargets.size());
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(target, texture);
        glUniform1i(location, unit);
        shader->boundTargets.push_back(target);
    }
};

void loadUniforms(QozShader shader, QozGlProgram program, QozGlContext context)
{
    const auto locate = [&](const char *name) { return QozGlProgram_getUniformLocation(program, name); };

    // Making a texture disturbs the active unit, so all are made before the first is bound.
    const GLint perlin = locate("perlinTexture"), grad = locate("gradTexture");
    // A location of −1 means that the program doesn't use the texture, so none is made.
    const GLuint perlinName = perlin >= 0 ? perlinTexture() : 0;
    const GLuint gradName = grad >= 0 ? gradTexture() : 0;

    // An image that the caller has set under this name takes precedence, and then the framebuffer
    // isn't copied.
    const GLint color = shader->findUniform("colorBuffer") ? -1 : locate("colorBuffer");
    const GLint depth = locate("depthBuffer");
    const auto copy = [&](GLenum format) {
        const Viewport viewport = viewportOf(context);
        return copyFramebuffer(context, {0, 0, viewport.width, viewport.height}, format);
    };
    // The copy is held until deactivation, and its presence is what `readsFramebuffer` reports.
    if (color >= 0)
        shader->colorBuffer.reset(copy(GL_BGRA));
    if (depth >= 0)
        shader->depthBuffer.reset(copy(GL_DEPTH_COMPONENT));

    for (const _QozShader::Uniform &uniform : shader->uniforms)
        if (const GLint location = locate(uniform.name.c_str()); location >= 0)
            std::visit(UniformLoader{shader, location}, uniform.value);
    for (auto [location, texture] : {std::pair{perlin, perlinName}, {grad, gradName}})
        if (location >= 0)
            UniformLoader{shader, location}.bindTexture(GL_TEXTURE_2D, texture);
    // If a copy came back null, the loader binds no texture but still points the sampler at a unit
    // of its own.
    for (auto [location, image] : {std::pair{color, shader->colorBuffer.get()}, {depth, shader->depthBuffer.get()}})
        if (location >= 0)
            UniformLoader{shader, location}(image);
}

} // namespace

bool QozShader_getAttributeLocations(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context,
                                     int *position, int *normal, int *tangent, int *bitangent, int *textureCoordinate)
{
    if (!shader || !context)
        return false;
    const GlScope scope{context};
    std::lock_guard lock{shader->lock};
    if (!ensureUploaded(shader, method, context))
        return false;

    const GLuint program = shader->programFor(method).glProgram.programName;
    // In the order of `attributeNames`, which the loop indexes in step. A caller passes null for a
    // location it doesn't want.
    int *const locations[] = {position, normal, tangent, bitangent, textureCoordinate};
    for (size_t i = 0; i < std::size(locations); ++i)
        if (locations[i])
            *locations[i] = program ? glGetAttribLocation(program, attributeNames[i]) : -1;
    return true;
}

bool QozShader_activate(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context,
                        QozGlProgram *program)
{
    if (!shader || !context)
        return false;
    const GlScope scope{context};
    // Unlocks by itself on the failing paths below, so a failed activation leaves nothing to undo.
    std::unique_lock lock{shader->lock};
    if (!ensureUploaded(shader, method, context)) {
        QOZ_LOG("Error: '%s' doesn't have a program for inputPrimitiveMode '%s'.", shader->name.c_str(),
                QozMesh_cStringForElementAssemblyMethod(method));
        return false;
    }
    *program = shader->programFor(method).glProgram;
    // The caller's program has been overwritten by now, with a name of 0, which is how
    // `ActiveShader` can tell that activation failed.
    if (!program->programName)
        return false;

    // Uniform values belong to the GL program, so it stays locked from before they are loaded
    // until deactivation.
    QozGlProgram_lock(program->programName);
    useProgram(program->programName);
    loadUniforms(shader, *program, context);
    // Lets go of the mutex without unlocking it. `QozShader_deactivate` adopts it, and must do so
    // on this thread.
    lock.release();
    return true;
}

void QozShader_deactivate(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context)
{
    // Read before the guard exists, but under the lock still held from activation. The stored
    // program must not have changed since, as this name is the one to be unlocked. A name of 0
    // means that activation failed and there is no lock to adopt.
    const GLuint program = shader && context ? shader->programFor(method).glProgram.programName : 0;
    if (!program)
        return;
    const GlScope scope{context};
    std::lock_guard lock{shader->lock, std::adopt_lock};

    // Backwards, which leaves unit 0 active.
    for (std::vector<uint32_t> &targets = shader->boundTargets; !targets.empty(); targets.pop_back()) {
        // Units were handed out in the order of the list, so the last entry belongs to unit size −
        // 1: three textures are unbound from units 2, 1 and 0.
        glActiveTexture(GL_TEXTURE0 + targets.size() - 1);
        glBindTexture(targets.back(), 0);
    }
    // Another context may be the next to get the copies' textures from the pool.
    if (shader->colorBuffer || shader->depthBuffer)
        glFinish();
    // Gives up the copies only after `glFinish`, and before the shader's lock is released at the
    // end of the function.
    shader->colorBuffer.reset();
    shader->depthBuffer.reset();
    QozGlProgram_unlock(program);
}

void QozShader_cleanupContext(QozGlContext context)
{
    const GlScope scope{context};
    if (context)
        glUseProgram(0);
}

ActiveShader::ActiveShader(QozShader shader, QozMesh_ElementAssemblyMethod method, QozGlContext context)
    : _shader{shader}, _method{method}, _context{context}
{
    // The result can be ignored: after any failure the name in `_program` is 0.
    QozShader_activate(shader, method, context, &_program);
}

ActiveShader::~ActiveShader()
{
    // Deactivating after a failure would be wrong, as nothing was locked.
    if (*this)
        QozShader_deactivate(_shader, _method, _context);
}

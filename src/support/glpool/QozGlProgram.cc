/*
 * Compiles GLSL stages, links them into programs and remembers both, so that asking again for the
 * same thing returns the same name. A stage's text has its includes resolved and its version line
 * rewritten before GL sees it. Linking adds a generated layout if there is a geometry stage, fixes
 * the attribute locations and reads all uniform locations into a map, which later lookups use
 * without asking GL. One mutex guards the caches, while a semaphore for each program serializes
 * those who set uniforms and draw.
 */
#include "support/glpool/QozGlProgram.h"

#include "base/QozLog.h"
#include "base/Strings.h"
#include "platform/core/Immortal.h"
#include "platform/gl/OpenGl.h"
#include "support/glpool/GlslIncludes.h"

#include <array>
#include <map>

using namespace qoz;

// std::less<> lets the map be searched with a string_view, without building a std::string for each
// lookup.
struct qoz::UniformLocations {
    std::map<std::string, int, std::less<>> byName;
};

namespace {

/// Vertex, geometry, the geometry stage's layout, and fragment; 0 for those that are absent.
using Stages = std::array<GLuint, 4>;

/// Drivers offer no geometry stage for GLSL 1.20, but link one of this version with stages that are.
constexpr char geometryVersion[] = "#version 150 compatibility";

/// In GLSL 1.20 rectangle textures are an extension, which only some drivers enable unasked.
constexpr char otherStagesVersion[] = "#version 120\n#extension GL_ARB_texture_rectangle : enable";

// Shaders are keyed by type and text alone, so contexts share them; programs are keyed by context
// as well. Entries are never removed.
struct Compiler {
    std::mutex mutex;
    std::map<std::pair<GLenum, std::string>, GLuint> shaders;
    std::map<std::pair<QozGlContext, Stages>, QozGlProgram> programs;
    std::map<GLuint, platform::Semaphore> programLocks;
};

Immortal<Compiler> compiler;

// Only the lookup happens under the mutex. References into a std::map survive later insertions, so
// the caller can wait on the semaphore afterwards without blocking compilation for everybody else.
// The initial count of 1 lets one holder in.
platform::Semaphore &lockOf(GLuint program)
{
    std::lock_guard lock{compiler->mutex};
    return compiler->programLocks.try_emplace(program, 1).first->second;
}

GLuint compile(GLenum type, std::string_view source)
{
    std::string text = resolveGlslIncludes(source);
    // Only a version line at the very start is replaced. The generated geometry layout starts with
    // its own version 150 and passes unchanged.
    if (constexpr std::string_view version = "#version 120"; text.starts_with(version))
        text.replace(0, version.size(), type == GL_GEOMETRY_SHADER ? geometryVersion : otherStagesVersion);

    const GLuint shader = glCreateShader(type);
    const char *characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // Other contexts may use this shader as soon as the mutex is free, so the commands that made
    // it must be complete by then.
    glFinish();
    return shader;
}

// Makes a small geometry shader that holds nothing but the layout. For a triangle strip and a
// count of 4 it declares `triangles` as input and max_vertices = 12, three for each triangle. It
// goes through QozGlShader_use, so equal layouts share one shader.
GLuint useGeometryLayout(QozGlContext context, QozMesh_ElementAssemblyMethod method, uint32_t triangleCount)
{
    const QozMesh_ElementAssemblyMethod mode = QozMesh_getExpandedPrimitiveMode(method);
    const char *input = mode == QozMesh_Points ? "points" : mode == QozMesh_IndividualLines ? "lines" : "triangles";
    const std::string source = format("%s\nlayout(%s) in; layout(triangle_strip, max_vertices = %lu) out;",
                                      geometryVersion, input, 3UL * triangleCount);
    return QozGlShader_use(context, GL_GEOMETRY_SHADER, source.c_str());
}

// Reports the first stage that didn't compile, since that is what makes linking fail; if all did,
// the linker's own log tells the reason.
void logFailure(const char *description, GLuint program, const Stages &stages)
{
    std::array<char, 4096> message{};
    for (GLuint shader : stages) {
        // Starts out true so that absent stages are passed over.
        GLint isCompiled = GL_TRUE;
        if (shader)
            glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
        if (!isCompiled) {
            glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
            QOZ_LOG("Error: Couldn't compile '%s': %s", description, message.data());
            return;
        }
    }
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    QOZ_LOG("Error: Couldn't link '%s': %s", description, message.data());
}

UniformLocations findUniforms(GLuint program)
{
    UniformLocations uniforms;
    const auto add = [&](const std::string &name) {
        uniforms.byName[name] = glGetUniformLocation(program, name.c_str());
    };

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 1024> characters{};
        GLint elementCount = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, characters.size(), nullptr, &elementCount, &type, characters.data());

        // An array is listed once, as its first element.
        std::string name = characters.data();
        // A `weights[0]` with 3 elements is stored as `weights[0]`, `weights[1]`, `weights[2]` and
        // plain `weights`, so callers may ask for either form.
        if (name.ends_with("[0]")) {
            name.resize(name.size() - 3);
            for (GLint element = 0; element < elementCount; ++element)
                add(format("%s[%d]", name.c_str(), element));
        }
        add(name);
    }
    return uniforms;
}

QozGlProgram link(const char *description, const Stages &stages)
{
    const GLuint program = glCreateProgram();
    for (GLuint shader : stages)
        if (shader)
            glAttachShader(program, shader);
    // Must precede glLinkProgram, because bindings take effect only when a program is linked.
    for (GLuint location = 0; location < std::size(attributeNames); ++location)
        glBindAttribLocation(program, location, attributeNames[location]);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        logFailure(description, program, stages);
        glDeleteProgram(program);
        return {};
    }
    // The locations are never freed, because copies of the returned struct point to them for as
    // long as the process runs.
    return {program, new UniformLocations{findUniforms(program)}};
}

} // namespace

uint32_t QozGlShader_use(QozGlContext context, uint32_t type, const char *source)
{
    if (!context || !source)
        return 0;
    const platform::GlScope scope{context};
    std::lock_guard lock{compiler->mutex};
    // A shader that fails to compile still has a name and is remembered like the others; its error
    // comes up in logFailure when a program with it is linked.
    GLuint &shader = compiler->shaders[{type, source}];
    if (!shader)
        shader = compile(type, source);
    return shader;
}

QozGlProgram QozGlProgram_use(QozGlContext context, const char *description, uint32_t vertexShader,
                              uint32_t geometryShader, uint32_t fragmentShader,
                              QozMesh_ElementAssemblyMethod inputPrimitiveMode, uint32_t expectedOutputPrimitiveCount)
{
    if (!context)
        return {};
    const platform::GlScope scope{context};
    // Must come before the lock below: it calls QozGlShader_use, which takes the same mutex, and a
    // std::mutex can't be locked twice by one thread.
    const GLuint layout =
        geometryShader ? useGeometryLayout(context, inputPrimitiveMode, expectedOutputPrimitiveCount) : 0;
    const Stages stages{vertexShader, geometryShader, layout, fragmentShader};

    std::lock_guard lock{compiler->mutex};
    QozGlProgram &program = compiler->programs[{context, stages}];
    // A failed link leaves the name at 0, so the next request links, and logs, again.
    if (!program.programName)
        program = link(orElse(description), stages);
    return program;
}

int QozGlProgram_getUniformLocation(QozGlProgram program, const char *uniform)
{
    if (!program.uniforms || !uniform)
        return -1;
    // Needs no lock because the map isn't changed once link() has built it.
    const auto found = program.uniforms->byName.find(std::string_view{uniform});
    return found == program.uniforms->byName.end() ? -1 : found->second;
}

void QozGlProgram_lock(uint32_t programName)
{
    // Not recursive: a thread that locks the same program twice without unlocking waits for
    // itself.
    lockOf(programName).wait();
}

void QozGlProgram_unlock(uint32_t programName)
{
    lockOf(programName).signal();
}

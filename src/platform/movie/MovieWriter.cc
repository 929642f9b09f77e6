/*
 * Loads the movie encoder from a shared library beside this code, and only when a writer is asked
 * for. Where that fails, the caller gets the loader's reason.
 */
#include "platform/movie/MovieWriter.h"

#include "platform/core/Process.h"

#include <dlfcn.h>

namespace qoz::platform {
namespace {

/// The framework's folder, as that of the library that holds the platform's core.
std::filesystem::path libraryFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void *>(&executablePath), &library);
    return std::filesystem::path{library.dli_fname ? library.dli_fname : ""}.parent_path();
}

} // namespace

std::unique_ptr<MovieWriter> MovieWriter::make(Failure &failure)
{
    void *encoder = dlopen((libraryFolder() / "libQozMovieEncoder.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void *entry = encoder ? dlsym(encoder, "QozMovieEncoder_makeWriter") : nullptr;
    if (!entry) {
        failure = dlerror();
        return nullptr;
    }
    // The library is not closed again, because the writer's code lives in it.
    return std::unique_ptr<MovieWriter>{reinterpret_cast<decltype(&QozMovieEncoder_makeWriter)>(entry)()};
}

} // namespace qoz::platform

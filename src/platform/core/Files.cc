/*
 * Makes temporary names and moves files. A move first tries a plain rename; between file systems
 * it copies to a hidden name beside the destination, flushes that copy to disk, renames it into
 * place and only then removes the source.
 */
#include "platform/core/Files.h"

#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>

namespace qoz::platform {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE *)>;

std::string uniqueName()
{
    std::random_device random;
    std::string name(32, '0');
    // 32 digits of 4 bits make 128 random bits. The remainder favours no digit, as 16 divides the
    // generator's range of 2^32.
    for (char &digit : name)
        digit = "0123456789abcdef"[random() % 16];
    return name;
}

// To be called right after the failure, before another call can overwrite `errno`.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// The standard library's copy neither waits for the disk, nor works where permissions cannot be set, as on most
/// memory sticks.
std::error_code copyToNewFile(const std::filesystem::path &source, const std::filesystem::path &destination)
{
    const File from{std::fopen(source.c_str(), "re"), std::fclose};
    if (!from)
        return lastError();
    // With `x` the open fails if the name exists, so no file is overwritten.
    const File to{std::fopen(destination.c_str(), "wxe"), std::fclose};
    if (!to)
        return lastError();
    // A failure to set the permissions is deliberately passed over.
    if (struct stat status{}; fstat(fileno(from.get()), &status) == 0)
        fchmod(fileno(to.get()), status.st_mode & ACCESSPERMS);

    constexpr size_t portion = 1 << 30;
    // `sendfile` may copy less than asked, so it is repeated until it returns 0 at the end of the
    // file. An interrupted call is simply tried again.
    while (const ssize_t count = sendfile(fileno(to.get()), fileno(from.get()), nullptr, portion))
        if (count < 0 && errno != EINTR)
            return lastError();
    // The data must be on disk before the copy takes the destination's name and the source goes.
    return fsync(fileno(to.get())) == 0 ? std::error_code{} : lastError();
}

} // namespace

std::filesystem::path uniqueTemporaryPath()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return (error ? P_tmpdir : folder) / uniqueName();
}

std::error_code moveFile(const std::filesystem::path &source, const std::filesystem::path &destination)
{
    std::error_code error;
    rename(source, destination, error);
    // Success leaves here too, as do all errors that a copy would not get round.
    if (error != std::errc::cross_device_link)
        return error;

    // The copy lies in the destination's own folder so that the last rename stays within one file
    // system.
    const std::filesystem::path copy = destination.parent_path() / ('.' + uniqueName());
    error = copyToNewFile(source, copy);
    if (!error)
        rename(copy, destination, error);
    std::error_code ignored;
    // After a failure the copy goes, otherwise the source. If the source cannot be removed, the
    // move still counts as done.
    remove(error ? copy : source, ignored);
    return error;
}

} // namespace qoz::platform

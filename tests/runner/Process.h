// A program that a test runs as a child process.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qoz::test {

/// A folder that is removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ~ScratchFolder();

    std::string operator/(const char *name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Killed if it is still running at the end. If the test has failed by then, its standard error is shown.
class Process {
public:
    /// The child's standard input is a pipe that stays open until `closeInput`.
    explicit Process(const std::vector<std::string> &command);
    Process(const Process &) = delete;
    ~Process();

    pid_t id() const { return _id; }
    void signal(int number) const;
    /// Waits while the pipe is full; false once the child no longer reads it.
    bool write(const void *bytes, size_t size) const;
    void closeInput();

    bool isRunning();
    /// The exit status, or 128 plus the number of the signal that ended it; -1 if it does not end.
    int wait();

    std::string output() const;
    std::string log() const;

private:
    ScratchFolder _folder;
    pid_t _id = 0;
    int _input = -1;
    std::optional<int> _status;
};

} // namespace qoz::test

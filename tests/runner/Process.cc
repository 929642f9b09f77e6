/*
 * Starts a child with a pipe as its standard input and its output and log sent to files in a
 * scratch folder, so the child never blocks on a reader and both can be read at any time. The exit
 * status is collected once and kept, and `wait` and the destructor build on that. The folder
 * outlives the destructor's body, which may still read the log.
 */
#include "runner/Process.h"

#include "harness/Harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace qoz::test {
namespace {

std::string readFile(const std::string &path)
{
    std::ostringstream text;
    text << std::ifstream{path}.rdbuf();
    return text.str();
}

} // namespace

ScratchFolder::ScratchFolder()
{
    std::string pattern = testing::TempDir() + "qoz-XXXXXX";
    _path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder()
{
    remove_all(_path);
}

Process::Process(const std::vector<std::string> &command)
{
    std::vector<char *> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);

    int pipe[2];
    // Close-on-exec keeps the write end out of the child, which would otherwise never see its
    // input end. The copy made as standard input doesn't inherit the flag.
    EXPECT_EQ(pipe2(pipe, O_CLOEXEC), 0);
    _input = pipe[1];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (_folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_folder / "log").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // With the parent's read end closed, writing fails once the child is gone instead of filling
    // the pipe.
    close(pipe[0]);
    if (error)
        throw std::system_error{error, std::generic_category(), command[0]};
}

Process::~Process()
{
    if (isRunning()) {
        signal(SIGKILL);
        wait();
    }
    closeInput();
    if (testing::Test::HasFailure())
        std::cerr << log();
}

void Process::signal(int number) const
{
    kill(_id, number);
}

bool Process::write(const void *bytes, size_t size) const
{
    // By default, SIGPIPE would end the whole test program when the child has stopped reading.
    std::signal(SIGPIPE, SIG_IGN);
    return ::write(_input, bytes, size) == static_cast<ssize_t>(size);
}

void Process::closeInput()
{
    if (_input >= 0)
        close(std::exchange(_input, -1));
}

bool Process::isRunning()
{
    // A child can be reaped only once, so a known status skips the call. A child ended by SIGKILL,
    // signal 9, gives 137.
    if (int status; !_status && waitpid(_id, &status, WNOHANG) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !_status;
}

int Process::wait()
{
    eventually([this] { return !isRunning(); });
    return _status.value_or(-1);
}

std::string Process::output() const
{
    return readFile(_folder / "output");
}

std::string Process::log() const
{
    return readFile(_folder / "log");
}

} // namespace qoz::test

/*
 * Starts moc either in place of this process or as a child whose output is collected. The child
 * writes to two unlinked files, not pipes, so the parent can wait for its end first and read
 * afterwards without a full pipe blocking the child. If moc cannot be started, both ways report it
 * on stderr and end in code 127.
 */
#include "RealMoc.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace MocCache {
namespace {

// The pointers borrow from `moc` and `arguments`, which must outlive the vector; the null at the
// end is where exec and spawn stop.
std::vector<char*> argumentVector(const std::filesystem::path& moc,
                                  const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(moc.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// A file for one of the child's streams, already unlinked: only the descriptor names it.
int scratchFile(const std::filesystem::path& scratch)
{
    std::string name = (scratch / "stream-XXXXXX").string();
    // O_CLOEXEC keeps this descriptor out of the child; the copies dup2 makes on its output
    // streams do not inherit the flag and stay open.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::unlink(name.c_str());
    }
    return fd;
}

std::string readBack(int fd)
{
    std::string text;
    // The child's copy shares this file offset, which stands after its last write, so reading must
    // go back to the start.
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return text;
    }
    char buffer[1 << 14];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

} // namespace

void becomeMoc(const std::filesystem::path& moc, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv = argumentVector(moc, arguments);
    ::execv(moc.c_str(), argv.data());
    std::fprintf(stderr, "orv-moc-cache: cannot run %s: %s\n", moc.c_str(), std::strerror(errno));
    std::_Exit(127);
}

MocRun runMoc(const std::filesystem::path& moc, const std::vector<std::string>& arguments,
              const std::filesystem::path& scratch)
{
    MocRun run;
    const int out = scratchFile(scratch);
    const int err = scratchFile(scratch);
    if (out < 0 || err < 0) {
        // A cache no file can be made in keeps nothing: moc runs as it would without it.
        becomeMoc(moc, arguments);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    std::vector<char*> argv = argumentVector(moc, arguments);
    pid_t child = 0;
    // The error comes as the return value, not in errno.
    const int spawned = ::posix_spawn(&child, moc.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "orv-moc-cache: cannot run %s: %s\n", moc.c_str(),
                     std::strerror(spawned));
        ::close(out);
        ::close(err);
        run.exitCode = 127;
        return run;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 9 gives 137, as in a shell; being non-zero, it keeps main from
    // storing the run.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.standardOutput = readBack(out);
    run.standardError = readBack(err);
    return run;
}

} // namespace MocCache

// The X server a benchmark's windows are shown on, as a user's are: the session's (DISPLAY),
// or else an Xvfb of 1440 × 900 started here and ended with the program. A platform named in
// QT_QPA_PLATFORM (CTest's listing runs offscreen) is left as it is.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace BenchDisplay {

inline pid_t& serverProcess()
{
    static pid_t pid = 0;
    return pid;
}

inline void endServer()
{
    if (const pid_t pid = serverProcess(); pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

// Starts Xvfb, which writes its display number to `-displayfd` once it takes connections.
inline bool startServer()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1440x900x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    serverProcess() = pid;
    std::atexit(endServer);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

// The xcb platform on an X server, unless a platform is named already.
inline void useX()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return;
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !startServer()) {
        std::fprintf(stderr, "no X server: set DISPLAY or install Xvfb\n");
        std::exit(1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace BenchDisplay

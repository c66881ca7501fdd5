// The X server a benchmark's windows are shown on, as a user's are: the session's (DISPLAY),
// or else an Xvfb of 1440 × 900 started here and ended with the program, on which a benchmark
// that asks for one also runs a window manager, as a desktop does: openbox when it is installed
// and ORV_BENCH_WINDOW_MANAGER is not "none" (then the windows are shown unmanaged, which is
// said on standard error). A platform named in QT_QPA_PLATFORM (CTest's listing runs
// offscreen) is left as it is.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace BenchDisplay {

enum class WindowManager { none, started };

inline pid_t& serverProcess()
{
    static pid_t pid = 0;
    return pid;
}

inline pid_t& windowManagerProcess()
{
    static pid_t pid = 0;
    return pid;
}

inline void endProcess(pid_t pid)
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

inline void endServer()
{
    endProcess(serverProcess());
}

inline void endWindowManager()
{
    endProcess(windowManagerProcess());
}

// Starts openbox on the display and waits until it manages the screen (it then runs its startup
// command, which makes a file), at most five seconds; false when it is not there or did not start.
inline bool startWindowManager()
{
    char folder[] = "/tmp/bench-window-manager-XXXXXX";
    if (!mkdtemp(folder))
        return false;
    const std::string ready = std::string(folder) + "/ready";
    const std::string startup = "touch " + ready;
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("openbox", "openbox", "--startup", startup.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool managing = false;
    if (pid > 0) {
        windowManagerProcess() = pid;
        std::atexit(endWindowManager);
        struct stat made {};
        for (int wait = 0; wait < 500 && !managing; ++wait) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                windowManagerProcess() = 0;
                break;
            }
            managing = stat(ready.c_str(), &made) == 0;
            if (!managing)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    unlink(ready.c_str());
    rmdir(folder);
    return managing;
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

// The xcb platform on an X server, unless a platform is named already; on an Xvfb of its own,
// with the window manager asked for.
inline void useX(WindowManager windowManager = WindowManager::none)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (!startServer()) {
            std::fprintf(stderr, "no X server: set DISPLAY or install Xvfb\n");
            std::exit(1);
        }
        const char* asked = std::getenv("ORV_BENCH_WINDOW_MANAGER");
        if (windowManager == WindowManager::started &&
            !(asked && std::strcmp(asked, "none") == 0) && !startWindowManager())
            std::fprintf(stderr, "no window manager (openbox): the windows are not managed\n");
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace BenchDisplay

// Measures on Wayland what xbench measures on X11: the time from starting a program, as a native
// client of the compositor, until its first frame is committed and shown, and its peak resident
// memory then. The programs speak no word to the benchmark; each is started with WAYLAND_DEBUG
// set to client, and the benchmark reads its protocol as it comes: a frame is committed with a
// wl_surface.commit after a buffer was attached, and shown when the compositor answers the frame
// callback asked for with it (it does so once that frame is on the output). Kestrine, its main
// window in plain Qt and the one-label floor are started in rounds of three, as by xbench.
//
// Usage: wlbench RUNS KESTRINE PLAINWINDOW FLOOR   (with WAYLAND_DISPLAY naming a compositor)

#include "benchstats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr auto giveUpAfter = std::chrono::seconds(20);

[[noreturn]] void die(const std::string &why)
{
    std::fprintf(stderr, "wlbench: %s\n", why.c_str());
    std::exit(1);
}

// The program with its protocol log on a pipe.
class Client
{
public:
    explicit Client(const std::string &program)
    {
        int fds[2];
        if (pipe(fds) != 0)
            die("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        started = Clock::now();
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            die("cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_log = fds[0];
    }
    ~Client()
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        close(m_log);
    }

    // The time at which the first frame with a buffer was shown.
    Clock::time_point waitForShownFrame()
    {
        // Objects are "interface@id" in libwayland's log before 1.23 and "interface#id" after,
        // where an event's line also names its queue.
        static const std::regex frame(R"(wl_surface[@#]\d+\.frame\(new id wl_callback[@#](\d+)\))");
        static const std::regex attach(R"(-> wl_surface[@#](\d+)\.attach\(wl_buffer[@#])");
        static const std::regex commit(R"(-> wl_surface[@#](\d+)\.commit\(\))");
        static const std::regex done(R"(wl_callback[@#](\d+)\.done\()");
        std::set<std::string> frameCallbacks;
        std::set<std::string> attached;
        std::set<std::string> callbacksOfBufferCommits;
        std::string pendingCallback;
        const auto deadline = Clock::now() + giveUpAfter;
        std::string buffer;
        while (Clock::now() < deadline) {
            pollfd fd {m_log, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0)
                continue;
            char chunk[65536];
            const ssize_t got = read(m_log, chunk, sizeof chunk);
            if (got <= 0)
                die("the program ended before its first frame was shown");
            const auto now = Clock::now();
            buffer.append(chunk, size_t(got));
            for (size_t end; (end = buffer.find('\n')) != std::string::npos;) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                std::smatch match;
                if (std::regex_search(line, match, frame)) {
                    frameCallbacks.insert(match[1]);
                    pendingCallback = match[1];
                } else if (std::regex_search(line, match, attach)) {
                    attached.insert(match[1]);
                } else if (std::regex_search(line, match, commit)) {
                    if (attached.erase(match[1])) {
                        if (!committed)
                            committed = now;
                        if (!pendingCallback.empty())
                            callbacksOfBufferCommits.insert(pendingCallback);
                    }
                    pendingCallback.clear();
                } else if (line.find("->") == std::string::npos
                    && std::regex_search(line, match, done)) {
                    if (callbacksOfBufferCommits.count(match[1]))
                        return now;
                }
            }
        }
        die("no frame was shown");
    }

    long peakResidentKiB() const { return ::peakResidentKiB(m_pid); }

    Clock::time_point started;
    std::optional<Clock::time_point> committed;

private:
    pid_t m_pid = 0;
    int m_log = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5)
        die("usage: wlbench RUNS KESTRINE PLAINWINDOW FLOOR");
    if (!std::getenv("WAYLAND_DISPLAY"))
        die("WAYLAND_DISPLAY is not set");
    setenv("WAYLAND_DEBUG", "client", 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    const int runs = std::atoi(argv[1]);
    Measure shown, committed, memory;
    for (int run = 0; run < runs; ++run) {
        for (const Program program : startOrder(run)) {
            Client client(argv[2 + size_t(program)]);
            const auto frameShown = client.waitForShownFrame();
            of(shown, program).push_back(milliseconds(frameShown - client.started));
            of(committed, program).push_back(milliseconds(*client.committed - client.started));
            of(memory, program).push_back(double(client.peakResidentKiB()) / 1024);
        }
    }
    // The protocol log costs all three alike, some tenths of a millisecond. The compositor
    // shows frames as it repaints, every 16.7 ms, so that the time until shown moves in those
    // steps; the time until committed is the client's own.
    constexpr double startBudget = 1.03;
    constexpr double memoryBudget = 1.03;
    std::printf("On Wayland (weston, headless), start until the first frame is shown:\n");
    judge("ms", shown, startBudget);
    printMedians("until committed", "ms", committed);
    std::printf("On Wayland, peak resident memory then:\n");
    judge("MiB", memory, memoryBudget);
    return 0;
}

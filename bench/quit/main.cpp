// Starts a program, asks it to quit (SIGTERM) a given time after the start, and prints the
// microseconds from the request to the process being gone, then its exit status:
//
//   quit_timer DELAY_MS PROGRAM [ARGS...]   prints "MICROSECONDS STATUS"
//
// The clock is read in this process right before the signal and right after the wait returns,
// so nothing of a shell's own process starts is counted (the wait polls every 50 µs). The program's output goes to
// /dev/null. STATUS is the exit code, or 128 + the signal that ended it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quit_timer DELAY_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double delayMs = std::atof(argv[1]);
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execvp(argv[2], argv + 2);
        ::_exit(127);
    }
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delayMs));
    const auto asked = Clock::now();
    ::kill(child, SIGTERM);
    // A program that has not gone after ten seconds is killed, so a bench never hangs on it
    // (its time then says so).
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) break;
        if (Clock::now() - asked > std::chrono::seconds(10)) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const auto gone = Clock::now();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%lld %d\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(gone - asked).count()),
                code);
    return 0;
}

#pragma once
// A program run to its end in a process of its own, its standard output and
// standard error collected. Started by fork and exec, not by QProcess: Qt
// starts a program with a vfork-like clone, after which ThreadSanitizer no
// longer checks the thread that started it, so a test that starts programs
// would go unchecked for the rest of its run.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace rdcalc::test {

struct TChildRun {
    bool Finished = false;  // false: still running at the bound, and killed
    int ExitCode = -1;      // when it exited normally; -1 after a signal
    std::string Out, Err;
};

// The variables of this process's environment, by name.
inline std::map<std::string, std::string> CurrentEnvironment()
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

namespace childprocess_detail {

inline std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until both are closed or the deadline passes.
inline bool Drain(int outFd, int errFd, TChildRun& run, std::chrono::steady_clock::time_point deadline)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&run.Out, &run.Err};
    int open = 2;
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) == 0)
            return false;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[k]->append(buffer, static_cast<std::size_t>(got));
            } else {
                fds[k].fd = -1;
                --open;
            }
        }
    }
    return true;
}

}  // namespace childprocess_detail

// Runs program with the arguments (and the environment given, or this
// process's own) and waits for its end, at most `bound`: a program still
// running then is killed and the run says so.
inline TChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds bound,
                          const std::map<std::string, std::string>& environment = CurrentEnvironment())
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    for (const auto& [name, value] : environment)
        envp.push_back(name + "=" + value);
    std::vector<char*> argvPointers = childprocess_detail::Pointers(argv);
    std::vector<char*> envpPointers = childprocess_detail::Pointers(envp);

    TChildRun run;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execve(program.c_str(), argvPointers.data(), envpPointers.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    run.Finished =
        child > 0 && childprocess_detail::Drain(out[0], err[0], run, std::chrono::steady_clock::now() + bound);
    close(out[0]);
    close(err[0]);
    if (child <= 0)
        return run;
    if (!run.Finished)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (run.Finished && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace rdcalc::test

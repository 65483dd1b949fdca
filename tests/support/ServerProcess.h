#pragma once

#include "base/Install.h"
#include "base/Strings.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace Velk {

inline Path TestCatalog() { return Install::SourceFolder() / "tests/assets/Catalog"; }

// A run of one of the programs. It dies with this object, or with the process that started it.
class ChildProcess {
public:
    // The program's first line of output is read before this returns; with a log file, all its output goes there,
    // or only what it writes to standard error.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, const Path& log = {},
                 bool logsOnlyErrors = false)
    {
        const bool readsOutput = log.empty() || logsOnlyErrors;
        arguments.insert(arguments.begin(), Install::ProgramFolder() / program);
        std::vector<char*> words;
        words.reserve(arguments.size() + 1);
        for (std::string& argument : arguments)
            words.push_back(argument.data());
        words.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            Fatal("Cannot start {}", program);
        _id = fork();
        if (_id < 0)
            Fatal("Cannot start {}", program);
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (readsOutput)
                dup2(ends[1], STDOUT_FILENO);
            if (const int file = log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644); file >= 0) {
                if (!readsOutput)
                    dup2(file, STDOUT_FILENO);
                dup2(file, STDERR_FILENO);
            }
            execv(words[0], words.data());
            _exit(127);
        }
        close(ends[1]);
        _output = ends[0];
        for (char c = 0; readsOutput && read(_output, &c, 1) == 1 && c != '\n';)
            _firstLine += c;
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess()
    {
        Stop(SIGKILL);
        close(_output);
    }

    const std::string& FirstLine() const { return _firstLine; }

    void Signal(int signal) const { kill(_id, signal); }

    // Stops the program, returning only once every one of its threads has stopped: kill() alone returns before that.
    void Pause() const
    {
        Signal(SIGSTOP);
        siginfo_t info{};
        waitid(P_PID, _id, &info, WSTOPPED | WNOWAIT);
    }

    // The exit code, or -1 after a violent end. Without a signal it waits for the program to finish.
    int Stop(int signal = 0)
    {
        if (_id == 0)
            return -1;
        Signal(signal);
        int status = 0;
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // True once the program has ended by itself; Stop then gives its exit code.
    bool HasEnded() const
    {
        siginfo_t info{};
        return _id != 0 && waitid(P_PID, _id, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == _id;
    }

private:
    pid_t _id = 0;
    int _output = -1;
    std::string _firstLine;
};

// A run of the real velk-server, whose first line is its address; empty when it did not start.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments, const Path& errors = {})
        : ChildProcess("velk-server", std::move(arguments), errors, true)
    {}

    static std::vector<std::string> Serving(const Path& data, std::vector<std::string> more = {})
    {
        more.insert(more.begin(), {"serve", "--data-dir", data, "--content", TestCatalog(), "--listen", "127.0.0.1:0"});
        return more;
    }
};

} // namespace Velk

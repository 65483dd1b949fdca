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

// A run of the real velk-server. It dies with this object, or with the process that started it.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), Install::ProgramFolder() / "velk-server");
        std::vector<char*> words;
        words.reserve(arguments.size() + 1);
        for (std::string& argument : arguments)
            words.push_back(argument.data());
        words.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            Fatal("Cannot start velk-server");
        _id = fork();
        if (_id < 0)
            Fatal("Cannot start velk-server");
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            execv(words[0], words.data());
            _exit(127);
        }
        close(ends[1]);
        _output = ends[0];
        for (char c = 0; read(_output, &c, 1) == 1 && c != '\n';)
            _firstLine += c;
    }

    static std::vector<std::string> Serving(const Path& data, std::vector<std::string> more = {})
    {
        more.insert(more.begin(), {"serve", "--data-dir", data, "--content", TestCatalog(), "--listen", "127.0.0.1:0"});
        return more;
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess()
    {
        Stop(SIGKILL);
        close(_output);
    }

    // A server's address; empty when it did not start.
    const std::string& FirstLine() const { return _firstLine; }

    void Signal(int signal) const { kill(_id, signal); }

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

private:
    pid_t _id = 0;
    int _output = -1;
    std::string _firstLine;
};

} // namespace Velk

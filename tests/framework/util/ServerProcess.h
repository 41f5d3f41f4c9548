// Real servers for the tests: a packaged Python server on a free loopback port, started as a
// child process and ended with the object.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace framework::test {

class ServerProcess {
public:
    static bool hasModule(const std::string& module) {
        return std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0;
    }
    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = loopback(0);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

    // Runs /usr/bin/python3 with `args` and waits until `port` takes connections.
    ServerProcess(std::vector<std::string> args, int port) : port_(port) {
        args.insert(args.begin(), "/usr/bin/python3");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; i < 500 && pid_ > 0 && !ready_; ++i) {
            ready_ = accepts();
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~ServerProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool ready() const { return ready_; }
    int port() const { return port_; }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        return addr;
    }
    bool accepts() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = loopback(port_);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }
    int port_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// pyftpdlib serving a folder to one user with write rights.
class FtpServer : public ServerProcess {
public:
    static bool available() { return hasModule("pyftpdlib"); }
    FtpServer(std::filesystem::path root, const std::string& user, const std::string& password,
              int port = freePort())
        : ServerProcess(
              {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", std::to_string(port), "-w", "-d",
               (std::filesystem::create_directories(root), root.string()), "-u", user, "-P", password},
              port),
          root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Python's own HTTP server over a folder.
class HttpServer : public ServerProcess {
public:
    explicit HttpServer(const std::filesystem::path& root, int port = freePort())
        : ServerProcess({"-m", "http.server", "--bind", "127.0.0.1", "--directory", root.string(),
                         std::to_string(port)},
                        port) {}
    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port()) + "/" + name;
    }
};

}  // namespace framework::test

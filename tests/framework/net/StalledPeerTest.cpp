// Web and FTP transfers against peers that accept a transfer and then send nothing more.
#include "LoopbackServer.h"
#include "engine/net/FtpRequest.h"
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

using engine::net::FtpError;
using engine::net::FtpMethod;
using engine::net::FtpOptions;
using engine::net::FtpRequest;
using engine::net::WebRequest;
using framework::test::LoopbackServer;

namespace {

// Long enough for any sound transfer here to end; a transfer still running then hangs.
constexpr auto kPatience = std::chrono::seconds(15);

// Copies the size() characters of the string with no terminating zero, so the peer gets just the
// bytes of the literal.
std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Answers an FTP client's login and passive set-up, opens the download, and never sends a byte.
class SilentFtpServer {
public:
    // The thread starts in the body, when every member serve() touches has been built. Starting it
    // in the initializer list would be sound only while thread_ stays the last member.
    SilentFtpServer() {
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentFtpServer() { stop(); }
    int port() const { return control_.port(); }
    // Shutting the sockets down wakes a serve() that is blocked in poll or recv, so the join below
    // can return. Client sockets are only shut down at first and closed after the join. Closing
    // them earlier could let the system give the same descriptor number to another socket while
    // the thread still used it.
    void stop() {
        stopping_ = true;
        for (int fd : {client_.load(), dataClient_.load()})
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        ::shutdown(control_.listener(), SHUT_RDWR);
        ::shutdown(data_.listener(), SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        for (int fd : {client_.load(), dataClient_.load()})
            if (fd >= 0) ::close(fd);
        // Marks both as closed, so a further call finds nothing to shut down or close.
        client_ = dataClient_ = -1;
    }

private:
    void say(const std::string& line) {
        // The reply goes out with the line ending FTP requires. MSG_NOSIGNAL turns a write to a
        // client that has gone into an error result instead of a SIGPIPE, which would end the
        // whole test process.
        const std::string text = line + "\r\n";
        ::send(client_, text.data(), text.size(), MSG_NOSIGNAL);
    }
    // Serves one control connection, from greeting to QUIT or disconnection, on the server's own
    // thread.
    void serve() {
        pollfd p{control_.listener(), POLLIN, 0};
        // Shutting the listener down also makes poll return a positive count, so the flag tells a
        // stop from a real connection. The five-second limit ends the thread when no client comes.
        if (::poll(&p, 1, 5000) <= 0 || stopping_) return;
        client_ = ::accept4(control_.listener(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client_ < 0) return;
        say("220 ready");
        std::string pending;
        char buf[512];
        for (;;) {
            const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
            // Zero means the client closed the connection or stop() shut it down; a negative
            // result is an error.
            if (n <= 0) return;
            pending.append(buf, static_cast<std::size_t>(n));
            // TCP keeps no message borders: one read may bring part of a command or several. After
            // "USER tester\r\nPA" the loop answers USER and keeps "PA" until the rest arrives.
            for (auto end = pending.find("\r\n"); end != std::string::npos; end = pending.find("\r\n")) {
                // The verb ends at a space or at the line ending, so "RETR f.bin" gives "RETR" and
                // a bare "PWD" gives "PWD".
                const std::string command = pending.substr(0, pending.find_first_of(" \r"));
                pending.erase(0, end + 2);
                if (command == "USER") {
                    say("331 password please");
                } else if (command == "PASS") {
                    say("230 logged in");
                } else if (command == "PWD") {
                    say("257 \"/\" is the folder");
                } else if (command == "EPSV") {
                    // The extended passive reply carries a port only; the client connects to the
                    // host it already talks to.
                    say("229 Entering Extended Passive Mode (|||" + std::to_string(data_.port()) + "|)");
                } else if (command == "SIZE") {
                    say("213 64");
                } else if (command == "RETR") {
                    // The data connection is accepted and then left open. The client therefore
                    // sees neither bytes nor an end of file there, and no closing reply on the
                    // control connection, which is the stall under test.
                    pollfd d{data_.listener(), POLLIN, 0};
                    if (::poll(&d, 1, 5000) > 0)
                        dataClient_ = ::accept4(data_.listener(), nullptr, nullptr, SOCK_CLOEXEC);
                    say("150 sending");  // and nothing follows
                } else if (command == "QUIT") {
                    say("221 bye");
                    return;
                } else {
                    // Commands with no branch of their own are accepted, so the client's set-up
                    // can go on to the download.
                    say("200 ok");
                }
            }
        }
    }

    LoopbackServer control_;
    LoopbackServer data_;
    // Atomic because serve() stores the descriptors while stop() reads them from another thread;
    // -1 stands for no connection.
    std::atomic<int> client_{-1};
    std::atomic<int> dataClient_{-1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace

TEST(StalledPeer, AWebTransferThatStopsArrivingFailsAfterItsStallTime) {
    LoopbackServer server;
    auto request =
        std::make_unique<WebRequest>("http://127.0.0.1:" + std::to_string(server.port()) + "/a.png", 1);
    // Nothing starts the request explicitly: it connects on being constructed.
    ASSERT_TRUE(server.accept());
    // The header promises 100 bytes and the body brings 11, so 89 stay owed and the transfer
    // cannot end as complete.
    server.send(bytes("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nfirst bytes"));
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!request->isDone() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(request->isDone()) << "the transfer still waits on the silent server";
    // failed() is asked only once the request is done.
    EXPECT_TRUE(request->isDone() && request->failed());
    server.closeClient();  // lets a hanging transfer end
    request.reset();
}

TEST(StalledPeer, ARequestDestroyedWhileTheServerIsSilentIsAbandoned) {
    LoopbackServer server;
    auto request =
        std::make_unique<WebRequest>("http://127.0.0.1:" + std::to_string(server.port()) + "/a.png");
    ASSERT_TRUE(server.accept());
    server.send(bytes("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"));
    // The destructor runs on another thread so that the test can time it. The launch policy
    // matters: a deferred task would not start until waited for, and wait_for would never report
    // it ready.
    auto destroyed = std::async(std::launch::async, [&request] { request.reset(); });
    EXPECT_EQ(destroyed.wait_for(kPatience), std::future_status::ready)
        << "destroying the request waits for the silent server";
    server.closeClient();
    // The task holds a reference to the local request, so it has to end before the test returns.
    // The connection is closed first, or a hanging destructor would hang this wait too.
    destroyed.wait();
}

TEST(StalledPeer, AnFtpDownloadThatStopsArrivingFailsAfterItsStallTime) {
    // Held by pointer so the server can be taken down in the middle of the test.
    auto server = std::make_unique<SilentFtpServer>();
    FtpOptions options;
    options.userId = "tester";
    options.password = "pw";
    options.port = server->port();
    options.stallSeconds = 1;
    auto download = std::async(std::launch::async, [options] {
        FtpRequest r("ftp://127.0.0.1/f.bin", FtpMethod::Download, options);
        r.sink = [](const char*, std::size_t) {};
        r.perform();
    });
    // Measured before the server goes away, since its end would finish even a hanging download and
    // hide the fault.
    const bool ended = download.wait_for(kPatience) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the download still waits on the silent server";
    server.reset();  // lets a hanging download end
    // get() rethrows on this thread what perform() threw on the other.
    EXPECT_THROW(download.get(), FtpError);
}

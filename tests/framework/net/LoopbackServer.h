// A TCP server on 127.0.0.1 for the socket tests: accepts one client, keeps what it receives
// and sends what it is told.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace framework::test {

// Serves one client at a time. A reader thread appends to received_ under the mutex, while client_
// is changed only when that thread is not running. Call closeClient before a second accept, even
// if the client has already gone: assigning to reader_ while it is still joinable ends the
// program.
class LoopbackServer {
public:
    explicit LoopbackServer(int backlog = 4) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // The address was bound with port 0, so the system picked a free port; getsockname reads
        // back which one.
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(listener_, backlog);
    }
    ~LoopbackServer() {
        // The client goes first because this joins the reader thread, which uses the members about
        // to be destroyed.
        closeClient();
        ::close(listener_);
    }
    int port() const { return port_; }
    int listener() const { return listener_; }

    // Accepts the next client and starts reading from it.
    bool accept(std::chrono::milliseconds within = std::chrono::milliseconds(3000)) {
        pollfd p{listener_, POLLIN, 0};
        // Polling first bounds the wait: accept4 on its own would block for as long as no client
        // came.
        if (::poll(&p, 1, static_cast<int>(within.count())) <= 0) return false;
        client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client_ < 0) return false;
        reader_ = std::thread([this] {
            std::uint8_t buf[4096];
            for (;;) {
                // The receive runs outside the lock, so received() never waits for the client to
                // send. A closed connection (0) and an error (-1) both end the loop.
                const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
                if (n <= 0) break;
                std::lock_guard lock(mutex_);
                received_.insert(received_.end(), buf, buf + n);
            }
            // This is also set when closeClient shuts the connection down from this side, and it
            // is not reset for a later client.
            peerClosed_ = true;
        });
        return true;
    }
    // MSG_NOSIGNAL makes sending to a closed connection return an error instead of raising
    // SIGPIPE, which would end the test process.
    void send(const std::vector<std::uint8_t>& bytes) {
        ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Small pauses make separate receives on the other side likely, never certain.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The order matters: shutdown wakes the reader from recv, join waits until it is done, and
    // only then is the descriptor closed, so the reader cannot touch a number the system has
    // reused. A second call does nothing.
    void closeClient() {
        if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
        if (reader_.joinable()) reader_.join();
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }
    // Returns a copy made under the lock, since the reader may grow the vector at any moment.
    std::vector<std::uint8_t> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    // Returns true as soon as at least n bytes are in, so callers that need an exact amount
    // compare the contents afterwards.
    bool waitReceived(std::size_t n, std::chrono::milliseconds within = std::chrono::milliseconds(3000)) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            if (received().size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool peerClosed() const { return peerClosed_; }

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<std::uint8_t> received_;
    std::atomic<bool> peerClosed_{false};
};

}  // namespace framework::test

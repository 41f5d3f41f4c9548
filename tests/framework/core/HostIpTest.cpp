// The public-address helper against a real HTTP peer on loopback at the service's port.
#include "framework/core/CommonHelper.h"

#include "../FrameworkFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace frameworktest {

using namespace TarnFramework;

// Answers one request on 127.0.0.1:8100 with `body`, and keeps the request line it got.
class OneShotHttp {
public:
    // The socket is bound and listening before the constructor returns, so a client may connect at
    // once even if the thread has not reached accept() yet; the connection waits in the backlog.
    explicit OneShotHttp(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(8100);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 1) == 0;
        // The thread starts only on a listening socket. When the bind fails, thread_ stays
        // unjoinable and both joins below are skipped.
        if (ok_) thread_ = std::thread([this] { serve(); });
    }
    ~OneShotHttp() {
        // The join waits for serve(), which blocks in accept() until someone connects. Each server
        // that started therefore needs one connection before it goes out of scope. The socket is
        // closed only after the worker is done with it.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    bool ok() const { return ok_; }
    // Joining first means request_ is read only once the worker has finished writing it. The call
    // blocks until the one request has been answered, so it comes after GetHostIp().
    std::string requestLine() {
        if (thread_.joinable()) thread_.join();
        return request_.substr(0, request_.find("\r\n"));
    }

private:
    void serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[2048];
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n > 0) request_.assign(buf, static_cast<std::size_t>(n));
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body_;
        ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(c);
    }
    std::string body_, request_;
    int fd_ = -1;
    bool ok_ = false;
    std::thread thread_;
};

class HostIpTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // HostIpService is shared by the whole program, so it is emptied here to keep the loopback
        // address out of later tests.
        CommonHelper::HostIpService.clear();
        FrameworkFixture::TearDown();
    }
};

TEST_F(HostIpTest, TheAnswerOfTheEchoServiceIsTheAddressAndAnEmptyOrMissingOneIsTheFallback) {
    CommonHelper::HostIpService = "127.0.0.1";
    {
        OneShotHttp server("203.0.113.7");
        if (!server.ok()) GTEST_SKIP() << "port 8100 is taken";
        EXPECT_EQ(CommonHelper::GetHostIp(), "203.0.113.7");
        EXPECT_EQ(server.requestLine(), "GET /test/getNameByOtherIp HTTP/1.1");
        EXPECT_EQ(logged("get host ip :203.0.113.7"), 1);
    }
    {
        // The block above has ended, which joined the first server and closed its socket. Only
        // then can this one bind port 8100 again.
        OneShotHttp server("");
        ASSERT_TRUE(server.ok());
        EXPECT_EQ(CommonHelper::GetHostIp(), "未获取到外网ip");
    }
    EXPECT_EQ(CommonHelper::GetHostIp(), "未获取到外网ip");  // nobody listens now
    EXPECT_GE(logged("", LogLevel::Warning), 1);
}

}  // namespace frameworktest

// A GET of one address (http, https or file) on a thread of its own; the caller polls it
// from its frame, or waits for it. A transfer that stalls fails, and one whose request is
// destroyed is abandoned, so no owner waits on a silent server.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::net {

class WebRequest {
public:
    // A transfer that receives nothing for this long fails, in seconds.
    static constexpr int kStallSeconds = 30;

    // Starts at once.
    explicit WebRequest(std::string url, int stallSeconds = kStallSeconds);
    ~WebRequest();  // abandons the transfer and waits for its thread
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    void wait();
    // Valid once done. An HTTP status of 400 or more is an error, like a failed transfer.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    void run();
    std::string url_;
    std::vector<std::uint8_t> bytes_;
    std::string error_;
    long responseCode_ = 0;
    int stallSeconds_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abandoned_{false};
    std::thread thread_;
};

// Sets libcurl up once for the process.
void ensureCurl();

// Percent-escapes every byte of a path that is not unreserved, keeping "/", so that a file
// path with spaces, "#", "?" or "%" in it names the same file inside an address.
std::string escapeUrlPath(const std::string& path);

}  // namespace engine::net

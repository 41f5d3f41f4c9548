/*
 * Fetches one address on a worker thread. The constructor starts run(), which fills the bytes,
 * error and response code and sets done_ last; that release store pairs with the acquire load in
 * isDone(), so the owner may read the results without a lock, but only after isDone() is true or
 * wait() has returned. In the other direction the destructor sets abandoned_, which onProgress()
 * polls to end the transfer before the join.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine::net {

void ensureCurl() {
    static std::once_flag once;
    // Concurrent first callers wait here until the setup has finished, so no handle is created
    // halfway through it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string escapeUrlPath(const std::string& path) {
    static const char* hexDigits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 from becoming negative table indexes: 0xC3 gives
    // "%C3". A "%" becomes "%25", so escaping a path twice changes it.
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hexDigits[c >> 4];
            out += hexDigits[c & 15];
        }
    }
    return out;
}

namespace {
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    out->insert(out->end(), data, data + size * count);
    return size * count;
}

// Called about once a second even while nothing arrives; a non-zero answer ends the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load(std::memory_order_acquire) ? 1 : 0;
}
}  // namespace

WebRequest::WebRequest(std::string url, int stallSeconds)
    : url_(std::move(url)), stallSeconds_(stallSeconds) {
    ensureCurl();
    // Started in the body, when every member run() uses has been built.
    thread_ = std::thread(&WebRequest::run, this);
}

WebRequest::~WebRequest() {
    abandoned_.store(true, std::memory_order_release);
    wait();
}

void WebRequest::wait() {
    if (thread_.joinable()) thread_.join();
}

void WebRequest::run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "the transfer could not be set up";
        done_.store(true, std::memory_order_release);
        return;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A file address may be requested directly, but a redirect may lead only to http or https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Less than a byte a second over the stall time is a transfer that hangs.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, stallSeconds_)));
    // libcurl skips the progress callback unless this is 0, and abandoning a transfer depends on
    // that callback.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (code != CURLE_OK) {
        error_ = message[0] ? message : curl_easy_strerror(code);
    } else if (url_.rfind("http", 0) == 0 && responseCode_ >= 400) {
        error_ = "HTTP/1.1 " + std::to_string(responseCode_);
    }
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine::net

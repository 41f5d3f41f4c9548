#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace engine::net {

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    out->insert(out->end(), data, data + size * count);
    return size * count;
}
}  // namespace

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {
    ensureCurl();
    thread_ = std::thread(&WebRequest::run, this);
}

WebRequest::~WebRequest() {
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
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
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

/*
 * Runs one libcurl transfer on the calling thread, collecting the body through a callback, and
 * accepts it only after both the transfer and the HTTP status have passed.
 */
#include "engine/extra/HttpText.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {
std::size_t append(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    // Returning the full byte count tells libcurl the chunk was taken; any other count would abort
    // the transfer.
    return size * count;
}
}  // namespace

std::optional<std::string> httpGetText(const std::string& url, double timeoutSeconds, std::string* error) {
    static std::once_flag once;  // the library's set-up is not safe to race
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        if (error) *error = "no HTTP client";
        return std::nullopt;
    }
    std::string body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which would be a hazard in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // In whole milliseconds: 2.5 seconds gives 2500. libcurl takes 0 as no time limit.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        if (error) *error = curl_easy_strerror(rc);
        return std::nullopt;
    }
    // A finished transfer may still carry an error page, such as a 404, so the status decides.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) {
        if (error) *error = "HTTP status " + std::to_string(status);
        return std::nullopt;
    }
    return body;
}

}  // namespace engine

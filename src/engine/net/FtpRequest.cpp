/*
 * Runs one FTP command through a libcurl handle on the calling thread. perform() turns the method
 * into either a transfer streamed through the callbacks or raw commands queued for the server,
 * then reads the outcome from the replies collected on the way. The callbacks share one Transfer
 * on the stack of perform(). An exception from a caller's stream function is parked there, since
 * it must not unwind through libcurl's C code, and is rethrown once curl_easy_perform has
 * returned. The public fields are read inside perform(), so they must be set before it.
 */
#include "engine/net/FtpRequest.h"

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace engine::net {

namespace {

struct Transfer {
    FtpRequest* request = nullptr;
    std::vector<std::string> replies;
    std::exception_ptr failure;
};

// The data has no terminating NUL, so the text is built from its length. Empty lines are dropped,
// but still reported as taken, because any other count makes libcurl fail the transfer.
std::size_t onReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) t->replies.push_back(std::move(line));
    return size * count;
}

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    try {
        // Without a sink the bytes are dropped and the transfer runs on.
        if (t->request->sink) t->request->sink(data, size * count);
        return size * count;
    } catch (...) {
        t->failure = std::current_exception();
        return 0;  // stops the transfer
    }
}

std::size_t onRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    try {
        // Without a source the first answer is 0, which ends the input and uploads an empty file.
        return t->request->source ? t->request->source(buffer, size * count) : 0;
    } catch (...) {
        t->failure = std::current_exception();
        // A plain 0 would look like the normal end of the file and let a cut-short upload finish
        // as if complete.
        return CURL_READFUNC_ABORT;
    }
}

// A line break ends a command on the control connection, so a name holding one would be sent as
// two commands. The test runs on unescaped text, because "%0A" in an address becomes a line break
// only in unescape().
bool safeArgument(const std::string& s) {
    // The explicit length keeps the NUL in the set; taken from the literal alone, the string would
    // end before it.
    return s.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// The length comes from libcurl and not from a search for the end, so a decoded "%00" stays in the
// string for safeArgument() to find.
std::string unescape(CURL* curl, const std::string& s) {
    int length = 0;
    char* raw = curl_easy_unescape(curl, s.c_str(), static_cast<int>(s.size()), &length);
    std::string out(raw, static_cast<std::size_t>(length));
    curl_free(raw);
    return out;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

FtpRequest::FtpRequest(std::string url, FtpMethod method, FtpOptions options)
    : url_(std::move(url)), method_(method), options_(std::move(options)) {}

std::string FtpRequest::escapePath(const std::string& path) {
    return escapeUrlPath(path);
}

FtpResult FtpRequest::perform() {
    ensureCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw FtpError("the FTP request could not be set up");
    CURL* c = curl.get();
    Transfer transfer{this, {}, nullptr};
    char message[CURL_ERROR_SIZE] = {};
    // Commands before libcurl changes to the address's folder, and after it has.
    std::unique_ptr<curl_slist, ListDeleter> quote, postQuote;
    auto addQuote = [&](const std::string& command) {
        if (!safeArgument(command)) throw FtpError("a name with a line break or NUL is refused");
        // Appending to a list returns the same head, so release() has to let go of it first;
        // otherwise reset() would free the list it is about to keep.
        quote.reset(curl_slist_append(quote.release(), command.c_str()));
    };

    // Commands on a name name it by its full path, from the server's root.
    std::string address = url_;
    std::string target;
    std::string folder;
    const bool onName = method_ == FtpMethod::Rename || method_ == FtpMethod::Delete ||
                        method_ == FtpMethod::MakeDirectory || method_ == FtpMethod::RemoveDirectory;
    if (onName) {
        const auto scheme = url_.find("://");
        const auto pathStart = url_.find('/', scheme == std::string::npos ? 0 : scheme + 3);
        if (pathStart == std::string::npos) throw FtpError("no remote name in the address");
        address = url_.substr(0, pathStart + 1);
        // Queued commands reach the server as they are, while libcurl decodes only the address
        // itself, so the name is unescaped here.
        target = unescape(c, url_.substr(pathStart));
        folder = target.substr(0, target.rfind('/') + 1);
    }

    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_PORT, static_cast<long>(options_.port));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // There is no limit on the total time, so a long transfer may run as long as bytes move. The
    // floor of 1 matters because 0 would switch the stall check off.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, options_.stallSeconds)));
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);  // one control connection per command
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    if (!options_.userId.empty() && !options_.password.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, options_.userId.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, options_.password.c_str());
    }
    if (!options_.proxy.empty()) curl_easy_setopt(c, CURLOPT_PROXY, options_.proxy.c_str());
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, options_.useBinary ? 0L : 1L);
    // Setting this option selects active mode, in which the server connects back; "-" lets libcurl
    // pick this machine's address.
    if (!options_.usePassive) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    // Both the control and the data connection must be encrypted; a server that refuses makes the
    // request fail instead of going on in clear text.
    if (options_.enableSsl) curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));

    switch (method_) {
        case FtpMethod::Upload:
        case FtpMethod::Append:
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_APPEND, method_ == FtpMethod::Append ? 1L : 0L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, onRead);
            curl_easy_setopt(c, CURLOPT_READDATA, &transfer);
            break;
        case FtpMethod::Download:
            if (resumeFrom > 0)
                curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(resumeFrom));
            break;
        case FtpMethod::Rename:
            // The list is sent in order and stops at the first refusal, so RNTO follows only an
            // accepted RNFR. Renaming "/a/old" to "new" sends "RNFR /a/old" and "RNTO /a/new".
            addQuote("RNFR " + target);
            addQuote("RNTO " + folder + renameTo);
            break;
        case FtpMethod::Delete:
            addQuote("DELE " + target);
            break;
        case FtpMethod::MakeDirectory:
            addQuote("MKD " + target);
            break;
        case FtpMethod::RemoveDirectory:
            addQuote("RMD " + target);
            break;
        case FtpMethod::Size:
            // Nothing is downloaded; the size is read from the handle after the transfer.
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            break;
        case FtpMethod::ListNames:
            curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            break;
        case FtpMethod::ListDetails:
            // An address ending in a slash is listed in full by default, so no option is needed.
            break;
        case FtpMethod::PrintWorkingDirectory:
            // Asked once libcurl is in the address's folder.
            postQuote.reset(curl_slist_append(nullptr, "PWD"));
            curl_easy_setopt(c, CURLOPT_POSTQUOTE, postQuote.get());
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            break;
    }
    if (quote) {
        curl_easy_setopt(c, CURLOPT_QUOTE, quote.get());
        // The commands are the whole job; without this libcurl would go on to list the root folder
        // the address now names.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }

    const CURLcode code = curl_easy_perform(c);
    // Comes before the check of the code, because a throwing stream function also makes the
    // transfer fail, and the caller should get its own exception and not a general write error.
    if (transfer.failure) std::rethrow_exception(transfer.failure);
    FtpResult result;
    if (!transfer.replies.empty()) result.statusDescription = transfer.replies.back();
    if (method_ == FtpMethod::PrintWorkingDirectory) {
        // 257 is the reply that carries the folder, and other replies may follow it. Without one,
        // the last reply stays.
        for (const auto& r : transfer.replies)
            if (r.rfind("257", 0) == 0) result.statusDescription = r;
    }
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every failure, so the general text of the code
        // stands in.
        std::string text = message[0] ? message : curl_easy_strerror(code);
        if (!transfer.replies.empty()) text += " (" + transfer.replies.back() + ")";
        throw FtpError(text);
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        result.contentLength = length;
    return result;
}

}  // namespace engine::net

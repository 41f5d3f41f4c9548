/*
 * Finds data files by looking in the writable folder first and the packaged one second, reads them
 * through a web request on a host component's routine, and writes enciphered records under the
 * writable folder. Reading and writing both pass text through StringReplace, so line breaks and
 * tabs never reach a callback or a record's plain text.
 */
#include "framework/util/StreamFile.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Runtime.h"
#include "framework/util/FileHelper.h"
#include "platform/PlexonAPI.h"
#include "platform/StringEncryption.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Foundation {

// Without a running engine the result is just "/".
std::string StreamFile::PersistentLocalPath() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return (rt ? rt->app().persistentDataPath.string() : std::string()) + "/";
}

std::string StreamFile::StreamingLocalPath() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return (rt ? rt->assets().root().string() : std::string()) + "/";
}

namespace {
// The writable folder's file of the name when there is one, else the packaged folder's.
std::string resolve(const std::string& name) {
    // A writable copy overrides the packaged file of the same name. The packaged path is returned
    // unchecked, so a name found in neither folder fails only when it is read.
    const std::string writable = StreamFile::PersistentLocalPath() + name;
    return FileHelper::IsFileExist(writable) ? writable : StreamFile::StreamingLocalPath() + name;
}
}  // namespace

std::string StreamFile::GetFilePath(const std::string& name) {
    std::string path = resolve(name);
    if (path.find("://") == std::string::npos) path = "file://" + path;
    return path;
}

namespace {
// The parameters are taken by value because the coroutine outlives the call that starts it.
engine::Routine readText(std::string url, engine::Action<const std::optional<std::string>&> done) {
    const auto request = std::make_shared<engine::net::WebRequest>(std::move(url));
    while (!request->isDone()) co_await engine::NextFrame{};
    if (request->failed()) {
        engine::Log::error("{}", request->error());
        done(std::nullopt);
    } else {
        done(StreamFile::StringReplace(request->text()));
    }
}
}  // namespace

void StreamFile::ReaderFile(const std::string& fileName, engine::Component& host,
                            engine::Action<const std::optional<std::string>&> callback) {
    // The address of a plain path escapes what an address cannot hold, such as a space.
    const std::string path = resolve(fileName);
    // A path that already names a scheme is passed on unescaped.
    std::string url =
        path.find("://") == std::string::npos ? "file://" + engine::net::escapeUrlPath(path) : path;
    host.startRoutine(readText(std::move(url), std::move(callback)));
}

std::string StreamFile::StringReplace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // "a\r\n\tb" becomes "ab": the pieces join with nothing between them.
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t' && c != '\v') out += c;
    return out;
}

std::string StreamFile::Combine(const std::string& path, const std::string& fileName) {
    return (std::filesystem::path(path) / fileName).string();
}

std::string StreamFile::RecordFilePath(const std::string& name) {
    return PersistentLocalPath() + name;
}

void StreamFile::RecordFile(const std::string& textForm, const std::string& name) {
    std::string clean = name;
    std::replace(clean.begin(), clean.end(), '\\', '/');
    const auto slash = clean.rfind('/');
    // For "save\day\one.txt" the folder "save/day" is made first; a name without a slash needs
    // none.
    if (slash != std::string::npos) FileHelper::Mkdir(PersistentLocalPath() + clean.substr(0, slash), false);
    // Cleaned before enciphering, so the comparison below is with exactly what the cipher
    // received. The throw comes before the write, which leaves an earlier record as it was.
    const std::string plain = StringReplace(textForm);
    const std::string sealed = StringEncryption::EncryptDES(plain, PlexonAPI::TableKey());
    // The cipher hands its input back when it fails; its output is always longer.
    if (sealed == plain) throw std::runtime_error("the record " + clean + " could not be enciphered");
    FileHelper::WriteString(RecordFilePath(clean), sealed);
}

}  // namespace Foundation

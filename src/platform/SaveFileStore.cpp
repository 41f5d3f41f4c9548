/*
 * Keeps named JSON entries in memory and stores them in one file, sealed with AES-256-GCM when the
 * settings ask for it. The constructor fills the entries from the file, or from the previous good
 * copy when the file is missing or unreadable. loadInto and saveFrom then touch memory only; Sync
 * is what reaches the disk, through a temporary file that is read back before renames put it in
 * place. Keys derived from the password are cached by salt, and reading and writing share that
 * cache.
 */
#include "platform/SaveFileStore.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'R', 'F', 'S', '1'};
// With the 4 magic bytes these add 48 bytes to the text, so a sealed "{}" takes 50. They fix the
// file layout: changing one makes existing saves unreadable.
constexpr std::size_t kSalt = 16, kNonce = 12, kTag = 16;
// Not stored in the file, so a save opens only with the same count it was sealed with.
constexpr int kIterations = 100000;
constexpr std::size_t kUnreadableKept = 3;
constexpr const char* kUnreadableMark = ".unreadable-";

void report(const std::string& line) {
    std::fprintf(stderr, "ruinfield: %s\n", line.c_str());
}

// Gives the 32 bytes that AES-256 takes as its key. The same password and salt give the same key,
// which is why the salt travels in the file.
std::string deriveKey(const std::string& password, const unsigned char* salt) {
    std::string key(32, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(kSalt),
                      kIterations, EVP_sha256(), static_cast<int>(key.size()),
                      reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

// magic | salt | nonce | ciphertext | tag; a fresh nonce every time, so one key serves a run.
bool seal(const std::string& plain, const std::string& salt, const std::string& key, std::string& out) {
    unsigned char nonce[kNonce], tag[kTag];
    if (RAND_bytes(nonce, kNonce) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // GCM ciphertext is exactly as long as the plain text, so no room for padding is needed.
    std::string cipher(plain.size(), '\0');
    int n = 0, m = 0;
    // The chain stops at the first step that fails. The 12-byte nonce is GCM's default length;
    // another size would have to be set on the context before the key and nonce.
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                 nonce) == 1 &&
              EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &n,
                                reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + n, &m) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTag, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    // Sync passes one string as both `plain` and `out`, so `out` may be written only now, when the
    // plain text is no longer needed.
    out.assign(kMagic, sizeof kMagic);
    out += salt;
    out.append(reinterpret_cast<const char*>(nonce), kNonce);
    out += cipher;
    out.append(reinterpret_cast<const char*>(tag), kTag);
    return true;
}

// The salt of a sealed text, or empty when it is not one.
std::string saltOf(const std::string& sealed) {
    // Anything under 48 bytes is refused here, which keeps the length subtraction in open() from
    // wrapping below zero.
    if (sealed.size() < sizeof kMagic + kSalt + kNonce + kTag || sealed.compare(0, 4, kMagic, 4) != 0)
        return {};
    return sealed.substr(sizeof kMagic, kSalt);
}

// Call only with a text that saltOf accepted. `plain` must be a different string from `sealed`,
// since it is overwritten before the ciphertext is read. On false its contents have not been
// verified and must be dropped.
bool open(const std::string& sealed, const std::string& key, std::string& plain) {
    const auto* p = reinterpret_cast<const unsigned char*>(sealed.data()) + sizeof kMagic;
    const unsigned char* nonce = p + kSalt;
    const unsigned char* body = nonce + kNonce;
    const std::size_t length = sealed.size() - sizeof kMagic - kSalt - kNonce - kTag;
    unsigned char tag[kTag];
    std::copy(body + length, body + length + kTag, tag);
    plain.assign(length, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    // The tag has to be set before the final step, which checks it and fails for a wrong password
    // or an altered file.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx, nullptr, nullptr,
                                       reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
                    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n, body,
                                      static_cast<int>(length)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTag, tag) == 1 &&
                    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + n, &m) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

// Replaces every number that JSON cannot hold (infinite, not a number) by 0, logging each as an
// error at its place, so that the save still reads back as written.
void replaceNonFinite(nlohmann::json& j, const std::string& place) {
    // JSON output writes such a number as null, which would no longer equal the entry when Sync
    // compares the file it read back, and the save would be refused. Places look like
    // "player/speeds/1" for the second element of a list.
    if (j.is_number_float()) {
        if (std::isfinite(j.get<double>())) return;
        engine::Log::error("the save's field {} held {}; it is saved as 0", place, j.get<double>());
        j = 0.0;
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) replaceNonFinite(it.value(), place + "/" + it.key());
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) replaceNonFinite(j[i], place + "/" + std::to_string(i));
    }
}

// Keeps the newest few files set aside as unreadable and removes the older ones.
void pruneUnreadable(const fs::path& file) {
    const std::string prefix = file.filename().string() + kUnreadableMark;
    std::vector<std::pair<long long, fs::path>> aside;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // stoll stops at the first character that is no digit, so "170-1" counts as 170. A name
        // without a leading number keeps 0 and sorts as the oldest.
        long long stamp = 0;
        try {
            stamp = std::stoll(name.substr(prefix.size()));
        } catch (const std::exception&) {
        }
        aside.emplace_back(stamp, e.path());
    }
    if (aside.size() <= kUnreadableKept) return;
    // Newest first: stamps 10, 20, 30 and 40 become 40, 30, 20, 10, and only 10, at index 3, is
    // removed.
    std::sort(aside.begin(), aside.end(), std::greater<>());
    for (std::size_t i = kUnreadableKept; i < aside.size(); ++i) fs::remove(aside[i].second, ec);
}

fs::path previousOf(const fs::path& file) {
    return fs::path(file.string() + ".previous");
}

SaveFileSystem& systemFiles() {
    static SaveFileSystem os;
    return os;
}

// Not owned: a file system set here must live as long as stores use it. Null goes back to the
// system's own.
SaveFileSystem* replacedFiles = nullptr;

SaveFileSystem& files() {
    return replacedFiles ? *replacedFiles : systemFiles();
}

// Closes a descriptor however the scope is left.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Puts -1 in `fd` first, so the destructor does not close the same descriptor again. Unlike
    // the destructor, this reports whether closing worked.
    bool close() {
        const int d = std::exchange(fd, -1);
        return ::close(d) == 0;
    }
};

// Writes `bytes` to `path` and flushes them to the disk.
bool writeDurably(const fs::path& path, const std::string& bytes) {
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.fd < 0) return false;
    std::size_t done = 0;
    // A write may take only part of the bytes, so the loop goes on from where the last one
    // stopped; zero or an error gives up.
    while (done < bytes.size()) {
        const long w = files().write(file.fd, bytes.data() + done, bytes.size() - done);
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    const bool synced = files().fsync(file.fd) == 0;
    // Closing comes first in the condition, so it is also checked after a failed flush.
    return file.close() && synced;
}

// Flushes the folder's own entries, so that renames made in it last through a power loss. The
// result is not reported.
void syncFolder(const fs::path& folder) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) files().fsync(dir.fd);
}

// Counts errors without logging them, for saves that may hold fields of another shape.
class LenientContext final : public engine::FieldContext {
public:
    void error(std::string_view) override { ++errors; }
};

}  // namespace

long SaveFileSystem::write(int fd, const void* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int SaveFileSystem::fsync(int fd) {
    return ::fsync(fd);
}

bool SaveFileSystem::read(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // A failed read (a folder by that name, a disk error) throws from the stream buffer.
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
        return false;
    }
    return !in.bad();
}

void SaveFileSystem::rename(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::rename(from, to, ec);
}

void SaveFileStore::SetFileSystem(SaveFileSystem* fileSystem) {
    replacedFiles = fileSystem;
}

std::string SaveSettings::DefaultPassword() {
    return RUINFIELD_SAVE_PASSWORD;
}

// `opened_` tells which way the entries were filled. readFile leaves its output alone when it
// fails, so with no usable file the entries remain an empty object.
SaveFileStore::SaveFileStore(fs::path file, SaveSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)), entries_(std::make_unique<nlohmann::json>()) {
    *entries_ = nlohmann::json::object();
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        if (readFile(previousOf(file_), *entries_)) {
            opened_ = Opened::FromPrevious;
            report("the save is missing; starting from the previous good save");
        }
        return;
    }
    if (readFile(file_, *entries_)) {
        opened_ = Opened::Loaded;
        return;
    }
    // Set the unreadable file aside under a name of its own, never over another.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = fs::path(file_.string() + kUnreadableMark + std::to_string(stamp));
    // Each clash extends the name already tried: "X", then "X-1", then "X-1-2".
    for (int i = 1; fs::exists(aside, ec); ++i) aside = fs::path(aside.string() + "-" + std::to_string(i));
    fs::rename(file_, aside, ec);
    pruneUnreadable(file_);
    if (readFile(previousOf(file_), *entries_)) {
        opened_ = Opened::FromPrevious;
        report("the save could not be read and was set aside as " + aside.filename().string() +
               "; starting from the previous good save");
    } else {
        *entries_ = nlohmann::json::object();
        opened_ = Opened::Unreadable;
        report("the save could not be read and was set aside as " + aside.filename().string() +
               "; starting as a new player");
    }
}

SaveFileStore::~SaveFileStore() = default;

// False covers a failed read, a wrong key, broken JSON and a top level that is not an object;
// `out` changes only on success.
bool SaveFileStore::readFile(const fs::path& path, nlohmann::json& out) const {
    std::string bytes;
    if (!files().read(path, bytes)) return false;
    std::string plain = bytes;
    if (settings_.encryption == SaveSettings::Encryption::AES) {
        const std::string salt = saltOf(bytes);
        if (salt.empty() || !open(bytes, keyFor(salt), plain)) return false;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(plain);
        if (!j.is_object()) return false;
        out = std::move(j);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool SaveFileStore::KeyExists(const std::string& key) const {
    return entries_->contains(key);
}

bool SaveFileStore::loadInto(const std::string& key, const engine::FieldCodec& codec, void* target) const {
    const auto it = entries_->find(key);
    // The target is left untouched, so the caller's defaults stand for a key never saved.
    if (it == entries_->end()) return false;
    LenientContext ctx;
    ctx.ignoreUnknownFields = true;
    codec.read(*it, target, ctx);  // what does not fit is passed over; the rest is kept
    return true;
}

void SaveFileStore::saveFrom(const std::string& key, const engine::FieldCodec& codec, const void* source) {
    LenientContext ctx;
    // Creates the entry when the key is new, so KeyExists is true from here on, even before a
    // Sync.
    nlohmann::json& entry = (*entries_)[key];
    codec.write(entry, source, ctx);
    replaceNonFinite(entry, key);
}

// Derivation is slow by design, so each salt pays for it once per store.
const std::string& SaveFileStore::keyFor(const std::string& salt) const {
    auto it = keys_.find(salt);
    if (it == keys_.end()) {
        it = keys_
                 .emplace(salt,
                          deriveKey(settings_.password, reinterpret_cast<const unsigned char*>(salt.data())))
                 .first;
    }
    return it->second;
}

bool SaveFileStore::Sync() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    std::string bytes = entries_->dump();
    if (settings_.encryption == SaveSettings::Encryption::AES) {
        // The salt of a file read before, or one of this run's: the key is derived once.
        if (salt_.empty() && !keys_.empty()) salt_ = keys_.begin()->first;
        // Still empty only when no key has been derived yet, as for a new player; a random salt is
        // then drawn and kept for later saves.
        if (salt_.empty()) {
            salt_.assign(kSalt, '\0');
            if (RAND_bytes(reinterpret_cast<unsigned char*>(salt_.data()), kSalt) != 1) salt_.clear();
        }
        if (salt_.empty() || !seal(bytes, salt_, keyFor(salt_), bytes)) {
            // Makes the next Sync choose a salt again instead of going on with this one.
            salt_.clear();
            report("cannot encipher the save; the one on the disk is kept");
            return false;
        }
    }
    const fs::path temp(file_.string() + ".writing");
    nlohmann::json check;
    // The new file must decipher, parse and equal the entries in memory before the old save is
    // touched. If any step fails, the temporary file is removed and the old save stays.
    if (!writeDurably(temp, bytes) || !readFile(temp, check) || check != *entries_) {
        fs::remove(temp, ec);
        report("cannot write the save to " + file_.parent_path().string() + "; the one on the disk is kept");
        return false;
    }
    // The save on the disk becomes the previous good one, then the new one takes its place.
    if (fs::exists(file_, ec) && readFile(file_, check)) files().rename(file_, previousOf(file_), ec);
    // Between the two renames no file has the save's name; a run that stops there is covered by
    // the constructor, which then reads the previous copy. An old file that cannot be read is not
    // moved there, so it never replaces a good previous save.
    files().rename(temp, file_, ec);
    if (ec) {
        report("cannot put the save in place: " + ec.message() + "; the one before is kept");
        return false;
    }
    // Last, because it is the renames that have to reach the disk.
    syncFolder(file_.parent_path());
    return true;
}

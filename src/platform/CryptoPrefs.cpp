/*
 * Keeps preferences as enciphered text: numbers are first written as strings, strings are
 * enciphered and base64-encoded, and names are replaced by their hash. Reading takes the same
 * steps backwards. Both directions share one AES routine, and if it reports failure the text
 * passes through unchanged rather than raising an error.
 */
#include "platform/CryptoPrefs.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/StringEncryption.h"

#include <openssl/evp.h>

#include <fmt/format.h>
#include <charconv>

namespace {

constexpr const char* sKEY = RUINFIELD_PREFS_KEY;
constexpr const char* sIV = RUINFIELD_PREFS_IV;

bool aes(const std::string& in, bool encrypt, std::string& out) {
    std::string iv;
    const std::string key = sKEY;
    // AES-256 needs a 32-byte key, and CBC a 16-byte start vector, which is configured in base64.
    if (key.size() != 32 || !platform::base64Decode(sIV, iv) || iv.size() != 16) return false;
    std::string data = in;
    // Rounds up to whole blocks: 5 bytes become 16, while 16 stay 16 and 0 stay 0.
    if (encrypt) data.resize((data.size() + 15) / 16 * 16, '\0');  // zero padding
    if (data.size() % 16 != 0) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    bool ok =
        EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) == 1;
    // OpenSSL would otherwise add padding of its own when enciphering, and look for it when
    // deciphering, where these texts have only zeros.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // One block more than the input, the room OpenSSL may ask for; the resize below cuts it to the
    // bytes written.
    out.assign(data.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    // After a failed step the rest are skipped, but control still reaches the release of the
    // context.
    ok = ok &&
         EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                          reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<int>(data.size())) == 1 &&
         EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (ok) out.resize(static_cast<std::size_t>(n1 + n2));
    return ok;
}

engine::Prefs& prefs() {
    return engine::Runtime::get().prefs();
}

}  // namespace

std::string CryptoPrefs::GetHash(const std::string& key) {
    return platform::hex(platform::md5(key), false);
}

std::string CryptoPrefs::Encrypt(const std::string& text) {
    std::string cipher;
    return aes(text, true, cipher) ? platform::base64Encode(cipher) : text;
}

// Trailing zero bytes are taken for padding: a 5-byte text comes back without the 11 zeros that
// filled its block.
std::string CryptoPrefs::Decrypt(const std::string& text) {
    std::string bytes, plain;
    if (!platform::base64Decode(text, bytes) || !aes(bytes, false, plain)) return text;
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    return plain;
}

void CryptoPrefs::SetString(const std::string& key, const std::string& value) {
    prefs().setString(GetHash(key), Encrypt(value));
}

std::string CryptoPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string stored = prefs().getString(GetHash(key), defaultValue);
    // For a missing name the store hands back the default, which was never enciphered and so must
    // not be deciphered.
    return stored == defaultValue ? stored : Decrypt(stored);
}

void CryptoPrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

int CryptoPrefs::GetInt(const std::string& key, int defaultValue) {
    const std::string s = GetString(key, std::to_string(defaultValue));
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be a number in range: "12" gives 12, but "12x" gives 0, not the
    // default.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

void CryptoPrefs::SetFloat(const std::string& key, float value) {
    // This format writes the shortest text that reads back as the same float, such as "0.1" for
    // 0.1f.
    SetString(key, fmt::format("{}", value));
}

float CryptoPrefs::GetFloat(const std::string& key, float defaultValue) {
    const std::string s = GetString(key, fmt::format("{}", defaultValue));
    float v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

bool CryptoPrefs::HasKey(const std::string& key) {
    return prefs().hasKey(GetHash(key));
}
void CryptoPrefs::DeleteKey(const std::string& key) {
    prefs().deleteKey(GetHash(key));
}
void CryptoPrefs::DeleteAll() {
    prefs().deleteAll();
}
void CryptoPrefs::Save() {
    prefs().save();
}

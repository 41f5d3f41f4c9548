/*
 * Turns text into DES ciphertext written as Base64, turns it back, and makes hex MD5 digests.
 * Encryption runs des and then base64Encode; decryption runs base64Decode, des and validUtf8, and
 * a failure at any of these gives the caller its own input back. Both directions share the one
 * vector in Keys, so text written under one vector does not read back properly under another. The
 * digests go through md5 and hex, after an optional change of encoding by iconv.
 */
#include "platform/StringEncryption.h"

#include "engine/core/Log.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <cctype>
#include <memory>
#include <optional>

const std::array<std::uint8_t, 8> StringEncryption::Keys = {RUINFIELD_TABLE_IV};

namespace platform {
namespace {

// Owns the OpenSSL context so that each early return in des frees it. The pointer is null when
// allocation fails, which des tests before use; freeing null does nothing.
struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// Single DES is triple DES with the same key three times; the default provider has that,
// where single DES would need the legacy one.
bool des(const std::string& in, const std::string& key8, bool encrypt, std::string& out) {
    // OpenSSL is handed a bare pointer and reads 24 key bytes from it, so the length has to be
    // right before the key is tripled.
    if (key8.size() != 8) return false;
    const std::string key = key8 + key8 + key8;
    CipherCtx c;
    if (!c.ctx || EVP_CipherInit_ex(c.ctx, EVP_des_ede3_cbc(), nullptr,
                                    reinterpret_cast<const unsigned char*>(key.data()),
                                    StringEncryption::Keys.data(), encrypt ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 8 bytes: 5 bytes become 8, and 8 become 16. The spare 16 cover that, and
    // the resize below cuts the rest.
    out.assign(in.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(c.ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                         reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return false;
    // When deciphering, this step checks and strips the padding, so cut text or a wrong key often
    // fails here.
    if (EVP_CipherFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1) return false;
    out.resize(static_cast<std::size_t>(n1 + n2));
    return true;
}

// Checks that each lead byte is followed by its continuation bytes. Deciphering with a wrong key
// can pass the padding check by chance, and this catches most such output. For E4 B8 AD, E4 >> 4
// is 14, so n is 3, and B8 and AD both begin with the bits 10.
bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string base64Encode(const std::string& bytes) {
    // Five bytes need 4 * ((5 + 2) / 3) = 8 characters; the extra one is for the terminating NUL
    // that EVP_EncodeBlock writes.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool base64Decode(const std::string& text, std::string& bytes) {
    if (text.empty() || text.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool ok = std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '/' ||
                        (ch == '=' && i >= text.size() - 2);
        if (!ok) return false;
    }
    bytes.assign(3 * text.size() / 4, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" reports 3, and taking off its
    // two signs leaves the single byte "A".
    std::size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    bytes.resize(static_cast<std::size_t>(n) - pad);
    return true;
}

std::string md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), len);
}

std::string hex(const std::string& bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace platform

std::string StringEncryption::EncryptDES(const std::string& encryptString, const std::string& encryptKey) {
    if (encryptKey.size() < 8) return encryptString;
    std::string cipher;
    if (!platform::des(encryptString, encryptKey.substr(0, 8), true, cipher)) return encryptString;
    return platform::base64Encode(cipher);
}

std::string StringEncryption::DecryptDES(const std::string& decryptString, const std::string& decryptKey) {
    std::string bytes, plain;
    if (!platform::base64Decode(decryptString, bytes) || !platform::des(bytes, decryptKey, false, plain) ||
        !platform::validUtf8(plain)) {
        engine::Log::info("catch");
        return decryptString;
    }
    return plain;
}

namespace {
// The iconv name of a text encoding as callers name them ("utf-8", "unicode", "gb2312"...).
std::string iconvName(std::string charset) {
    for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Names with a stated byte order keep iconv from putting a byte order mark in front, which
    // would change the digest.
    if (charset == "unicode" || charset == "utf-16") return "UTF-16LE";
    if (charset == "bigendianunicode" || charset == "unicodefffe") return "UTF-16BE";
    if (charset == "utf-32") return "UTF-32LE";
    return charset;
}

// The UTF-8 text in the named encoding; nothing when the encoding is unknown or cannot hold it.
std::optional<std::string> encode(const std::string& text, const std::string& charset) {
    iconv_t cd = iconv_open(iconvName(charset).c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Four bytes for each input byte hold even ASCII written as UTF-32. With too little room iconv
    // would fail, and the encoding would be taken for unusable.
    std::string out(text.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &at, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}
}  // namespace

std::string StringEncryption::GetMD5_32(const std::string& s, const std::string& _input_charset) {
    std::optional<std::string> bytes = encode(s, _input_charset);
    // An unknown encoding still gives a digest, though it may differ from the one a peer computes
    // in the encoding it asked for.
    if (!bytes) {
        engine::Log::warning("GetMD5_32: cannot write the text as {}; its UTF-8 bytes are hashed",
                             _input_charset);
        bytes = s;
    }
    return platform::hex(platform::md5(*bytes), false);
}

std::string StringEncryption::GetMd5_16(const std::string& ConvertString) {
    // The middle half of the digest: 8 of its 16 bytes, so digits 9 to 24 of the full 32.
    return platform::hex(platform::md5(ConvertString).substr(4, 8), true);
}

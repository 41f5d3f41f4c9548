// The string cipher of the tables (DES in CBC mode, PKCS#7, Base64 text) and the digests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class StringEncryption {
public:
    // The vector of every encryption and decryption, a setting of the build.
    static const std::array<std::uint8_t, 8> Keys;

    // Base64 of the enciphered UTF-8 text; the input unchanged on any error (a key shorter
    // than 8 characters included).
    static std::string EncryptDES(const std::string& encryptString, const std::string& encryptKey);
    // The deciphered text; on any error "catch" goes to the log and the input comes back.
    static std::string DecryptDES(const std::string& decryptString, const std::string& decryptKey);
    // MD5 of the text (UTF-8) written in the named encoding, as 32 lower-case hex digits.
    static std::string GetMD5_32(const std::string& s, const std::string& _input_charset);
    // Bytes 4 to 11 of the MD5 digest as 16 upper-case hex digits.
    static std::string GetMd5_16(const std::string& ConvertString);
};

namespace platform {
std::string base64Encode(const std::string& bytes);
// False for text that is not Base64 with padding.
bool base64Decode(const std::string& text, std::string& bytes);
std::string md5(const std::string& bytes);  // 16 raw bytes
std::string hex(const std::string& bytes, bool upper);
}  // namespace platform

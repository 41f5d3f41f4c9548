// Enciphered preferences: values kept in the engine's preference store under hashed names,
// enciphered with AES in CBC mode and zero padding. The game uses only GetHash.
#pragma once

#include <string>

class CryptoPrefs {
public:
    // MD5 of the UTF-8 bytes of `key`, as 32 lower-case hex digits.
    static std::string GetHash(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // The cipher of the stored texts; Decrypt gives the input back when it cannot read it.
    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& text);
};

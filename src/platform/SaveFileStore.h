// The encrypted save-file store: entries by key, kept in one file, enciphered with AES under a
// password.
//
// The file is AES-256-GCM (so a damaged or foreign file is told apart from a good one) under a
// key derived from the password and the file's salt with PBKDF2; a store derives each key once
// and writes under the salt it read, so a sync costs no derivation. A sync writes a temporary file, reads it back,
// flushes it to the disk and only then renames it over the save; the save before is kept
// beside it as the previous good save. A file that cannot be read is set aside under another
// name, never overwritten, and the previous good save is tried instead; the three newest such
// files are kept. A number that JSON cannot hold is logged as an error and saved as 0.
#pragma once

#include "engine/core/Fields.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct SaveSettings {
    enum class Encryption { None, AES };
    Encryption encryption = Encryption::AES;
    std::string password;  // the build's setting by default
    // The password setting of this build.
    static std::string DefaultPassword();
};

// The file operations a sync goes through. Tests replace them to fail or cut each step; the
// game keeps the default, the operating system's own.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    // As ::write: the count written, or -1 with errno.
    virtual long write(int fd, const void* data, std::size_t size);
    // As ::fsync: 0, or -1 with errno.
    virtual int fsync(int fd);
    // The whole content of a file; false when it cannot be read.
    virtual bool read(const std::filesystem::path& path, std::string& bytes);
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::error_code& ec);
};

class SaveFileStore {
public:
    // Replaces the file operations of every store; null restores the default.
    static void SetFileSystem(SaveFileSystem* fileSystem);

    // How opening went.
    enum class Opened { New, Loaded, FromPrevious, Unreadable };

    SaveFileStore(std::filesystem::path file, SaveSettings settings);
    ~SaveFileStore();
    SaveFileStore(const SaveFileStore&) = delete;
    SaveFileStore& operator=(const SaveFileStore&) = delete;

    Opened opened() const { return opened_; }
    const std::filesystem::path& file() const { return file_; }

    bool KeyExists(const std::string& key) const;
    // Reads the entry into `value`; members it does not know are passed over and fields it
    // lacks keep their values. False when there is no such entry.
    template <class T>
    bool Load(const std::string& key, T& value) const {
        return loadInto(key, engine::Codec<T>::get(), &value);
    }
    // Keeps the entry in memory until the next Sync.
    template <class T>
    void Save(const std::string& key, const T& value) {
        saveFrom(key, engine::Codec<T>::get(), &value);
    }
    // Writes every entry to the file; false (and a line on standard error) when it could not,
    // in which case the file on the disk is the one before.
    bool Sync();

private:
    bool loadInto(const std::string& key, const engine::FieldCodec& codec, void* target) const;
    void saveFrom(const std::string& key, const engine::FieldCodec& codec, const void* source);
    bool readFile(const std::filesystem::path& path, nlohmann::json& out) const;
    // The key of a salt, derived on first use.
    const std::string& keyFor(const std::string& salt) const;

    std::filesystem::path file_;
    SaveSettings settings_;
    std::unique_ptr<nlohmann::json> entries_;
    Opened opened_ = Opened::New;
    std::string salt_;                                 // written with every sync
    mutable std::map<std::string, std::string> keys_;  // salt -> key
};

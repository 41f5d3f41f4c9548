// Data files between the writable data folder and the packaged content folder: where a name
// resolves, an asynchronous read of its text, and enciphered record files.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Foundation {

class StreamFile {
public:
    // Each followed by "/".
    static std::string PersistentLocalPath();
    static std::string StreamingLocalPath();
    // The writable folder's file when there is one, else the packaged one, as an address
    // ("file://" added unless it names a scheme).
    static std::string GetFilePath(const std::string& name);
    // Reads GetFilePath(fileName) in a routine on `host`; the callback gets the text with
    // StringReplace applied, or nothing when the read failed (logged as an error).
    static void ReaderFile(const std::string& fileName, engine::Component& host,
                           engine::Action<const std::optional<std::string>&> callback);
    // Without carriage returns, line feeds, tabs and vertical tabs.
    static std::string StringReplace(const std::string& text);
    static std::string Combine(const std::string& path, const std::string& fileName);
    static std::string RecordFilePath(const std::string& name);
    // Writes the text form, cleaned and enciphered with the table key, as the one line of the
    // record file `name` (back-slashes read as slashes) under the writable folder. A cipher
    // failure throws std::runtime_error and writes nothing.
    static void RecordFile(const std::string& textForm, const std::string& name);
};

}  // namespace Foundation

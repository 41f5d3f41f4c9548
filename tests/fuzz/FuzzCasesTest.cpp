// Replays the inputs kept from fuzzing (tests/fuzz/cases/<entry>/), so that what broke a reader
// once stays mended.
#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

// Lists the plain files directly inside the entry's folder; subfolders are not entered. The order
// is whatever the file system gives, and a folder that does not exist makes directory_iterator
// throw.
std::vector<std::filesystem::path> cases(const std::string& entry) {
    std::vector<std::filesystem::path> files;
    const auto folder = std::filesystem::path(RUINFIELD_FUZZ_CASES) / entry;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

void replay(const std::string& entry, Entry run) {
    const auto files = cases(entry);
    // A loop over no files would pass without running the reader, so an empty folder fails here,
    // before the loop.
    ASSERT_FALSE(files.empty()) << "no kept cases for " << entry;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. Binary mode and istreambuf_iterator keep each byte, whitespace and
        // zeros included.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(FuzzCases, SaveFiles) {
    replay("savefile", ruinfield::fuzz::SaveFile);
}

TEST(FuzzCases, TableTexts) {
    replay("tabletext", ruinfield::fuzz::TableText);
}

TEST(FuzzCases, SocketFrames) {
    replay("socketframes", ruinfield::fuzz::SocketFrames);
}

}  // namespace

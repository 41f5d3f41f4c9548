/*
 * Checks the DES and MD5 helpers, the table reader and the enciphered preferences built around
 * them. DES is compared with the openssl command and MD5 with fixed digests, so an error made
 * alike in both directions of the cipher would still show. The table tests fill Row, once through
 * the strict reader, which deciphers and throws, and once through the plain one, which does
 * neither.
 */
#include "../engine/Fixture.h"

#include "platform/CryptoPrefs.h"
#include "platform/PlexonAPI.h"
#include "platform/StringEncryption.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// What the openssl command makes of `input`: Base64 of DES-CBC with PKCS#7 padding.
std::string opensslDes(const std::string& input, const std::string& key8) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test runs going on at the same time from overwriting each other's
    // input.
    const auto in = dir / ("ruinfield-des-in-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(in, std::ios::binary) << input;
    std::string iv;
    // The cipher's Keys bytes serve as the initial vector, spelled in hex as the command expects.
    for (auto b : StringEncryption::Keys) iv += fmt::format("{:02x}", b);
    std::string k;
    for (unsigned char c : key8) k += fmt::format("{:02x}", c);
    // Triple DES encrypts, decrypts and encrypts again; with one key in all three places the first
    // two steps cancel and single DES remains. An 8-byte key is 16 hex digits, so three copies
    // give the 48 that this cipher takes. -A keeps the Base64 on one line, with no breaks to strip
    // before comparing.
    const std::string cmd =
        fmt::format("openssl enc -des-ede3-cbc -K {0}{0}{0} -iv {1} -base64 -A -in {2}", k, iv, in.string());
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    std::filesystem::remove(in);
    return out;
}

struct Row {
    int id = 0;
    std::string name;
    // A default other than 0 lets a test tell a field missing from the table from one that was
    // read as zero.
    float weight = 1;
    static void describe(engine::Fields<Row>& f) {
        f("id", &Row::id)("name", &Row::name)("weight", &Row::weight);
    }
};

TEST(CipherTest, DesAgreesWithTheOpensslCommandAndReadsBack) {
    // The lengths try the padding: "[]" needs 6 bytes to fill a block, while 64 bytes are already
    // 8 full blocks and gain a ninth made only of padding. The Japanese name adds multi-byte
    // characters.
    for (std::string text :
         {std::string("[]"), std::string("[{\"id\":1,\"name\":\"東京タワー\"}]"), std::string(64, 'x')}) {
        const std::string mine = StringEncryption::EncryptDES(text, PlexonAPI::TableKey());
        EXPECT_EQ(mine, opensslDes(text, PlexonAPI::TableKey())) << text;
        EXPECT_EQ(StringEncryption::DecryptDES(mine, PlexonAPI::TableKey()), text);
    }
    EXPECT_EQ(StringEncryption::EncryptDES("abc", "short"), "abc")
        << "a key under 8 characters passes the text";
    // What cannot be deciphered comes back unchanged. "QUJD" is valid Base64, but four characters
    // carry only 3 bytes, less than one 8-byte DES block.
    for (std::string bad : {"not base64!", "QUJD", "", "[1,2]"})
        EXPECT_EQ(StringEncryption::DecryptDES(bad, PlexonAPI::TableKey()), bad);
}

TEST(CipherTest, DigestsMatchKnownValues) {
    EXPECT_EQ(StringEncryption::GetMD5_32("abc", "utf-8"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is of the text written in the encoding named.
    EXPECT_EQ(StringEncryption::GetMD5_32("abc", "ASCII"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringEncryption::GetMD5_32("中文", "utf-8"), "a7bac2239fcdcb3a067903d8077c4a07");
    EXPECT_EQ(StringEncryption::GetMD5_32("中文", "gb2312"), "bcce109775e8e1972e9f5fcda3e12895");
    EXPECT_EQ(StringEncryption::GetMD5_32("é", "unicode"), "ed71e8ffd3d8c47c1a2e22c53cd384aa");
    EXPECT_EQ(StringEncryption::GetMD5_32("a", "utf-32"), "332ce785e973574a1c5fdaf3eee3f083");
    // An unknown encoding name falls back to UTF-8: this is the same digest as the utf-8 line
    // above.
    EXPECT_EQ(StringEncryption::GetMD5_32("中文", "no-such-charset"), "a7bac2239fcdcb3a067903d8077c4a07");
    // The short form is the middle of the full digest in capitals: the first 8 and the last 8 of
    // its 32 digits are dropped.
    EXPECT_EQ(StringEncryption::GetMd5_16("abc"), "3CD24FB0D6963F7D");
    const std::string h = CryptoPrefs::GetHash("Player");
    EXPECT_EQ(h.size(), 32u);
    EXPECT_EQ(h, CryptoPrefs::GetHash("Player"));
    EXPECT_EQ(h.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(CipherTest, TablesReadPlainAndEncipheredAndFailLoudly) {
    // Row has no member for "extra", which must be passed over, and the second object leaves out
    // both name and weight.
    const std::string plain = R"([{"id":3,"name":"Tower","extra":true},{"id":4}])";
    for (const std::string& text : {plain, StringEncryption::EncryptDES(plain, PlexonAPI::TableKey())}) {
        const auto rows = PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, text);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].name, "Tower");
        EXPECT_EQ(rows[1].id, 4);
        EXPECT_FLOAT_EQ(rows[1].weight, 1) << "a field without a member keeps its default";
    }
    EXPECT_THROW(PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, R"([{"id":"three"}])"), TableError);
    EXPECT_THROW(PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, "[{\"id\":"), TableError);
    std::string damaged = StringEncryption::EncryptDES(plain, PlexonAPI::TableKey());
    // Choosing 'B' when the character is already 'A' guarantees a change, and the text stays valid
    // Base64 of the same length. Character 5 falls in the first cipher block, so the start of the
    // table deciphers to garbage.
    damaged[5] = damaged[5] == 'A' ? 'B' : 'A';
    EXPECT_THROW(PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, damaged), TableError);
}

// The plain form reads the text as it stands, and keeps what converts.
TEST(CipherTest, ThePlainReadPassesOverWhatDoesNotConvert) {
    // The same kind of mismatch throws in the strict form; here only the id is lost, and its row
    // and the next one survive.
    const auto rows = PlexonAPI::Deserialize<std::vector<Row>>(R"([{"id":"three","name":"Tower"},{"id":4}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Tower");
    EXPECT_EQ(rows[1].id, 4);
    const std::string sealed = StringEncryption::EncryptDES(R"([{"id":4}])", PlexonAPI::TableKey());
    EXPECT_TRUE(PlexonAPI::Deserialize<std::vector<Row>>(sealed).empty()) << "no deciphering";
}

TEST(CipherTest, PropertiesSerialiseCompactInOrder) {
    EXPECT_EQ(PlexonAPI::Serialize(Properties{{"join", "3"}}, false, false), R"({"join":"3"})");
    // The keys go in as b, a and must come out that way, not sorted.
    EXPECT_EQ(PlexonAPI::Serialize(Properties{{"b", "1"}, {"a", "2"}}, false, false), R"({"b":"1","a":"2"})");
}

TEST(CipherTest, EncipheredPreferencesRoundTrip) {
    // The preferences live in the runtime's store, so this test builds a runtime for itself.
    engine::test::RuntimeFixture fixture;
    CryptoPrefs::SetString("name", "Ünïcode 名前");
    CryptoPrefs::SetInt("coins", -42);
    CryptoPrefs::SetFloat("volume", 0.25f);
    EXPECT_EQ(CryptoPrefs::GetString("name"), "Ünïcode 名前");
    EXPECT_EQ(CryptoPrefs::GetInt("coins"), -42);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(CryptoPrefs::GetInt("missing", 7), 7);
    EXPECT_TRUE(CryptoPrefs::HasKey("name"));
    EXPECT_NE(fixture.rt->prefs().getString(CryptoPrefs::GetHash("name")), "Ünïcode 名前")
        << "stored enciphered";
    CryptoPrefs::DeleteKey("name");
    EXPECT_FALSE(CryptoPrefs::HasKey("name"));
}

}  // namespace

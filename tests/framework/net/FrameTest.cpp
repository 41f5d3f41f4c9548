/*
 * Pins down the wire format and the way frames are cut back out of a byte stream.
 * SocketManager::DataToBytes makes the bytes, DataBuffer collects them in pieces of any size, and
 * GetData hands out one whole frame at a time. GetData returns false while a frame is incomplete
 * and throws FrameError when the length field cannot be right.
 */
#include "framework/net/DataBuffer.h"
#include "framework/net/SocketManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace TarnFramework::NetWork;

namespace {

Bytes frameOf(int protocol, const Bytes& payload) {
    return SocketManager::DataToBytes(protocol, payload);
}

// Keeps just the protocol and payload of a frame, with equality, so whole sequences can be
// compared at once.
struct Taken {
    int protocol;
    Bytes payload;
    friend bool operator==(const Taken&, const Taken&) = default;
};

// Takes frames until GetData reports that no whole one is left; an unfinished frame stays in the
// buffer for the next call. For each frame the total length must be the payload plus the header.
std::vector<Taken> drain(DataBuffer& buffer) {
    std::vector<Taken> out;
    sSocketData frame;
    while (buffer.GetData(frame)) {
        EXPECT_EQ(frame.buffLength, frame.dataLength + Constants::HEAD_LEN);
        out.push_back({frame.protocal, frame.data});
    }
    return out;
}

}  // namespace

TEST(Frame, BytesAreLittleEndianLengthProtocolPayload) {
    // The length counts the 8 header bytes as well: 8 + 2 = 10, or 0x0A. Both header fields take
    // four bytes, lowest first.
    EXPECT_EQ(frameOf(7, {0xAA, 0xBB}), (Bytes{0x0A, 0, 0, 0, 0x07, 0, 0, 0, 0xAA, 0xBB}));
    const std::string ping = "TarnFramework";
    // The text has 13 characters, so the length is 8 + 13 = 21, or 0x15.
    Bytes expected{0x15, 0, 0, 0, 0x01, 0, 0, 0};
    expected.insert(expected.end(), ping.begin(), ping.end());
    EXPECT_EQ(frameOf(Constants::PING_PROTO_CODE, Bytes(ping.begin(), ping.end())), expected);
    // A negative protocol is written in two's complement, so -2 becomes FE FF FF FF.
    EXPECT_EQ(frameOf(-2, {}), (Bytes{8, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
}

// Three frames, one of them empty and one whose protocol has high bits, cut at every byte.
TEST(Frame, ReassemblesWhereverTheStreamIsCut) {
    Bytes stream = frameOf(300, {1, 2, 3});
    const Bytes empty = frameOf(9, {});
    Bytes high = frameOf(0x10001, {});
    high.push_back(0x42);
    // The payload byte was appended by hand, so the length has to go from 8 to 9 to take it in.
    high[0] = 9;  // one payload byte
    stream.insert(stream.end(), empty.begin(), empty.end());
    stream.insert(stream.end(), high.begin(), high.end());
    // The last protocol went in as 0x10001 and comes out as 1: reading keeps the low 16 bits only.
    const std::vector<Taken> expected{{300, {1, 2, 3}}, {9, {}}, {1, {0x42}}};

    // The stream is 11 + 8 + 9 = 28 bytes. Cuts at 0 and at 28 are included, so adding zero bytes
    // is covered on either side.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        // Starting from a capacity of zero makes the buffer grow on its first bytes.
        DataBuffer buffer(0);
        buffer.AddBuffer(stream.data(), static_cast<int>(cut));
        auto got = drain(buffer);
        buffer.AddBuffer(stream.data() + cut, static_cast<int>(stream.size() - cut));
        const auto rest = drain(buffer);
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, expected) << "cut at " << cut;
        EXPECT_EQ(buffer.held(), 0);
    }
    // Fed one byte at a time, even the length field arrives in parts and must not be read before
    // it is complete.
    DataBuffer byByte(16);
    std::vector<Taken> got;
    for (std::uint8_t b : stream) {
        byByte.AddBuffer(&b, 1);
        const auto some = drain(byByte);
        got.insert(got.end(), some.begin(), some.end());
    }
    EXPECT_EQ(got, expected);
}

TEST(Frame, ATruncatedFrameWaitsForTheRest) {
    // The frame of 5008 bytes is larger than the buffer's starting size of 1024, so the buffer
    // must grow while it waits.
    const Bytes frame = frameOf(5, Bytes(5000, 7));
    DataBuffer buffer(1024);
    buffer.AddBuffer(frame.data(), static_cast<int>(frame.size() - 1));
    EXPECT_TRUE(drain(buffer).empty());
    buffer.AddBuffer(frame.data() + frame.size() - 1, 1);
    const auto got = drain(buffer);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload.size(), 5000u);
}

TEST(Frame, ALengthOutsideTheHeaderAndTheMaximumBreaksTheStream) {
    // The cases are lengths below the 8-byte header, negative lengths, and one past the maximum.
    for (std::int32_t length : {0, 7, -1, -8, Constants::MAX_FRAME_LEN + 1}) {
        Bytes header = frameOf(2, {});
        const auto v = static_cast<std::uint32_t>(length);
        // Writes the length lowest byte first over the old one; -8 becomes F8 FF FF FF.
        for (int i = 0; i < 4; ++i) header[i] = std::uint8_t(v >> (8 * i));
        DataBuffer buffer(1024);
        // Only the header is added, so the bad length must be refused at once and not after
        // waiting for a payload.
        buffer.AddBuffer(header, static_cast<int>(header.size()));
        sSocketData frame;
        EXPECT_THROW(buffer.GetData(frame), FrameError) << length;
    }
    Bytes largest = frameOf(2, {});
    // The maximum itself is still allowed, so this header alone reads as a frame that is not
    // complete yet.
    const auto v = static_cast<std::uint32_t>(Constants::MAX_FRAME_LEN);
    for (int i = 0; i < 4; ++i) largest[i] = std::uint8_t(v >> (8 * i));
    DataBuffer buffer(1024);
    buffer.AddBuffer(largest, 8);
    sSocketData frame;
    EXPECT_FALSE(buffer.GetData(frame)) << "the largest frame is accepted and waits for its payload";
}

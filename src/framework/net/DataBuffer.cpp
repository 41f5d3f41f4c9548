/*
 * AddBuffer appends at curBuffPosition, the count of bytes held, and GetData cuts frames off the
 * front. A buffLength above 0 means the header of the front frame has been read and its payload is
 * still awaited. One append can complete several frames, so callers should repeat GetData until it
 * returns false.
 */
#include "framework/net/DataBuffer.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace TarnFramework::NetWork {

namespace {
// Builds the number lowest byte first, whatever the machine's own order: the bytes 10, 1, 0, 0
// give 10 + 256 = 266.
std::int32_t readInt32(const std::uint8_t* p) {
    const std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}
}  // namespace

DataBuffer::DataBuffer(int minBuffLen_) : minBuffLen(minBuffLen_ <= 0 ? 1024 : minBuffLen_) {
    buff.resize(static_cast<std::size_t>(minBuffLen));
}

void DataBuffer::AddBuffer(const std::uint8_t* data, int dataLen) {
    if (dataLen <= 0) return;
    const std::size_t needed = static_cast<std::size_t>(curBuffPosition) + static_cast<std::size_t>(dataLen);
    // Grows to just what is needed; GetData brings the size back down when it takes a frame.
    if (needed > buff.size()) buff.resize(needed);
    std::memcpy(buff.data() + curBuffPosition, data, static_cast<std::size_t>(dataLen));
    curBuffPosition += dataLen;
}

bool DataBuffer::GetData(sSocketData& out) {
    out = sSocketData{};
    if (buffLength <= 0) {
        if (curBuffPosition < Constants::HEAD_LEN) return false;
        const std::int32_t total = readInt32(buff.data());
        // The length counts the header too, so the lower bound keeps the payload from going
        // negative, and a length equal to HEAD_LEN is a valid empty frame. The upper bound limits
        // how much a header can make the buffer wait for.
        if (total < Constants::HEAD_LEN || total > Constants::MAX_FRAME_LEN)
            throw FrameError("frame length " + std::to_string(total) + " out of range");
        buffLength = total;
        // Only bytes 4 and 5 of the protocol field are read.
        protocal = int(buff[4]) | int(buff[5]) << 8;
        dataLength = buffLength - Constants::HEAD_LEN;
    }
    if (curBuffPosition < buffLength) return false;

    out.data.assign(buff.begin() + Constants::HEAD_LEN, buff.begin() + buffLength);
    out.protocal = protocal;
    out.buffLength = buffLength;
    out.dataLength = dataLength;

    // Bytes past this frame belong to the next and move to the front of a new buffer. With 500
    // held, a frame of 300 and a minimum of 1024, 200 bytes move into a buffer of 1024.
    const int remaining = curBuffPosition - buffLength;
    Bytes next(static_cast<std::size_t>(std::max(minBuffLen, remaining)));
    std::copy(buff.begin() + buffLength, buff.begin() + curBuffPosition, next.begin());
    buff = std::move(next);
    curBuffPosition = remaining;
    // Zero makes the next call read a new header.
    buffLength = 0;
    dataLength = 0;
    protocal = 0;
    return true;
}

}  // namespace TarnFramework::NetWork

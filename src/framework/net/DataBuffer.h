// Reassembles frames from the bytes of a stream, whatever pieces they arrive in.
#pragma once

#include "framework/net/NetConstants.h"

#include <stdexcept>

namespace TarnFramework::NetWork {

// One frame taken from the stream.
struct sSocketData {
    Bytes data;          // the payload
    int protocal = 0;    // low 16 bits of the protocol field
    int buffLength = 0;  // total frame length
    int dataLength = 0;  // payload length
};

// A header whose total length is below the header's own or above Constants::MAX_FRAME_LEN.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataBuffer {
public:
    // A smallest size of 0 or below becomes 1024.
    explicit DataBuffer(int minBuffLen = 1024);

    // Appends the first `dataLen` bytes of `data`.
    void AddBuffer(const std::uint8_t* data, int dataLen);
    void AddBuffer(const Bytes& data, int dataLen) { AddBuffer(data.data(), dataLen); }
    // Takes the oldest whole frame; false while none is complete. Throws FrameError for a
    // broken header, after which the buffer is of no further use.
    bool GetData(sSocketData& out);

    int held() const { return curBuffPosition; }

private:
    int minBuffLen;
    Bytes buff;
    int curBuffPosition = 0;
    int buffLength = 0;
    int dataLength = 0;
    int protocal = 0;
};

}  // namespace TarnFramework::NetWork

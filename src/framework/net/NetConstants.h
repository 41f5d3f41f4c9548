// The frame format of the framework's socket protocol, its error codes and declared protocols.
//
// A frame is a little-endian signed 32-bit total length (header included), a signed 32-bit
// protocol number and the payload. Receivers read the protocol from its low 16 bits only.
#pragma once

#include <cstdint>
#include <vector>

namespace TarnFramework::NetWork {

using Bytes = std::vector<std::uint8_t>;

struct Constants {
    static constexpr int HEAD_DATA_LEN = 4;  // bytes of the length field
    static constexpr int HEAD_TYPE_LEN = 4;  // bytes of the protocol field
    static constexpr int PING_PROTO_CODE = 1;
    static constexpr int HEAD_LEN = HEAD_DATA_LEN + HEAD_TYPE_LEN;
    // The longest frame a receiver accepts, header included: 16 MiB. A longer one, or one
    // shorter than its own header, breaks the stream.
    static constexpr int MAX_FRAME_LEN = 16 * 1024 * 1024;
};

// Codes given to SocketManager::OnErrorCode.
enum NetErrorEnum {
    BeginConnectError = 1,
    ConnnectedError = 2,
    SendMsgError = 3,
    ReceiveError = 4,
};

// Declared protocol numbers; the client itself uses none of them.
enum eProtocalCommand {
    sc_ping = 4096,
    sc_message = 8192,
};

}  // namespace TarnFramework::NetWork

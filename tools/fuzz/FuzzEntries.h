// What the fuzzers feed, one input at a time: a save file, a table's text and a stream of
// socket bytes. Each must take any bytes without a crash, a leak or undefined behaviour; a
// broken promise of the reader (a frame longer than its bytes, say) aborts. The fuzzers and
// the test that replays the kept cases call the same entries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ruinfield::fuzz {

// The first byte picks the cipher (odd: AES under the build's password, even: plain text); the
// rest is the file "player.esl". It is opened as the game opens it, the player record is read
// and fitted to the game's own tables.
void SaveFile(const std::uint8_t* data, std::size_t size);

// The bytes as the text of each of the game's tables and of the tuning record.
void TableText(const std::uint8_t* data, std::size_t size);

// The first byte sets the sizes of the pieces in which the rest arrives; every whole frame is
// taken as it completes.
void SocketFrames(const std::uint8_t* data, std::size_t size);

}  // namespace ruinfield::fuzz

/*
 * Makes clips from WAV bytes or a JSON sound recipe, and writes clips back as WAV. Whatever the
 * sample size of a WAV, its samples end up as signed 16-bit, the form in which Audio hands them to
 * the device. fromWav() walks the chunks first, then checks the format, then converts; its errors
 * return as text, which loadAudioClip() logs with the file's name. Numbers are put together and
 * taken apart by shifts, so the byte order of the machine does not matter.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t read32(const unsigned char* p) {
    // Each byte is widened to unsigned before the shift; as a plain int, 0x80 << 24 would not fit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t read16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

std::shared_ptr<AudioClip> fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

std::string baseName(std::string_view path) {
    std::string n(path);
    if (auto slash = n.find_last_of('/'); slash != std::string::npos) n = n.substr(slash + 1);
    // "Audio/hit.wav" gives "hit"; a name whose only dot comes first, such as ".wav", is left
    // whole.
    if (auto dot = n.find_last_of('.'); dot != std::string::npos && dot > 0) n = n.substr(0, dot);
    return n;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(1, frequency)),
      samples_(std::move(samples)) {
    // Drops an incomplete last frame: five samples in stereo become four. The clamped channels_ is
    // used, so the divisor is 1 or 2.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::span<const unsigned char> bytes, std::string name,
                                              std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(error, "not a RIFF WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // Each chunk starts with a four-letter id and a 32-bit body size, eight bytes in all. Unknown
    // chunks are skipped, and if a known one is repeated the last counts.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const std::size_t size = read32(chunk + 4);
        const std::size_t avail = bytes.size() - pos - 8;
        const std::size_t body = std::min(size, avail);  // a truncated last chunk is read as far as it goes
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below fill the first 16 bytes of the body; bits, at chunk offset 22,
            // is the last two of them.
            if (body < 16) return fail(error, "format chunk too short");
            format = read16(chunk + 8);
            channels = read16(chunk + 10);
            rate = static_cast<int>(read32(chunk + 12));
            bits = read16(chunk + 22);
            // The sub-format begins with a two-byte code at body offset 24, hence the need for 26
            // bytes.
            if (format == 0xFFFE && body >= 26) format = read16(chunk + 8 + 24);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = body;
        }
        if (size > avail) break;
        // Bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (!format) return fail(error, "no format chunk");
    if (!data) return fail(error, "no data chunk");
    if (channels < 1 || channels > 2) return fail(error, "only mono and stereo are supported");
    if (rate < 1000 || rate > 384000) return fail(error, "unsupported sample rate");
    const bool isFloat = format == 3;
    if (!(format == 1 || (isFloat && bits == 32)))
        return fail(error, "only PCM and 32-bit float are supported");
    // This also refuses 0 bits, which would make bytesPer a zero divisor.
    if (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(error, "unsupported sample size");
    const std::size_t bytesPer = static_cast<std::size_t>(bits) / 8;
    // An incomplete last sample is dropped: seven bytes at 16 bits give three samples.
    const std::size_t count = dataSize / bytesPer;
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * bytesPer;
        std::int32_t v = 0;
        if (isFloat) {
            float f;
            std::uint32_t raw = read32(p);
            std::memcpy(&f, &raw, 4);
            // NaN would pass through clamp, and lround has no defined result for it, so it becomes
            // silence, as do infinities.
            if (!std::isfinite(f)) f = 0;
            v = static_cast<std::int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            v = (static_cast<int>(p[0]) - 128) << 8;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(read16(p));
        } else if (bits == 24) {
            // The three bytes fill the top of the word, so that their highest bit becomes the sign
            // and the shift keeps it. Bytes 00 00 80 give 0x80000000, then -32768; the lowest byte
            // is lost.
            v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                          static_cast<std::uint32_t>(p[1]) << 16 |
                                          static_cast<std::uint32_t>(p[2]) << 24) >>
                16;
        } else {
            v = static_cast<std::int32_t>(read32(p)) >> 16;
        }
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
    }
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(out));
}

std::vector<unsigned char> AudioClip::toWav() const {
    std::vector<unsigned char> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first eight bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels_));
    put32(out, static_cast<std::uint32_t>(frequency_));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, static_cast<std::uint32_t>(frequency_ * channels_ * 2));
    put16(out, static_cast<std::uint16_t>(channels_ * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::int16_t s : samples_) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool AudioClip::writeWav(const std::filesystem::path& path) const {
    const auto bytes = toWav();
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed, the write does nothing, and the
    // result is false.
    return static_cast<bool>(f);
}

std::shared_ptr<AudioClip> loadAudioClip(Assets& a, std::string_view path) {
    const std::string name = baseName(path);
    // resolve() does not report a miss, so a sound that exists only as a recipe is not logged as
    // missing. The extension is compared because a path that carries its own, such as "hit.json",
    // resolves to that file. A WAV goes before a recipe of the same name, and a broken one does
    // not fall back to it.
    if (auto file = a.resolve(path, {".wav"}); file && file->extension() == ".wav") {
        auto bytes = a.loadBytes(path, {".wav"});
        if (!bytes) return nullptr;
        std::string error;
        auto clip = AudioClip::fromWav(*bytes, name, &error);
        if (!clip) Log::error("{}: {}", file->string(), error);
        return clip;
    }
    auto recipe = a.loadJson(path);
    if (!recipe) return nullptr;
    std::string error;
    auto clip = renderRecipe(*recipe, name, &error);
    if (!clip) Log::error("sound recipe '{}': {}", path, error);
    return clip;
}

void registerAudioAssets(Assets& assets) {
    // registerLoader() replaces what is there, so a loader registered earlier is kept by not
    // calling it.
    if (!assets.loads(typeid(AudioClip)))
        assets.registerLoader<AudioClip>(
            [](Assets& a, std::string_view path) { return loadAudioClip(a, path); });
}

}  // namespace engine

// A sound held in memory as 16-bit PCM, mono or stereo.
//
// Clips come from WAV files or from synthesis recipes (see Synth.h); the asset loader takes
// "Audio/gunShot" to content/Audio/gunShot.wav, or else content/Audio/gunShot.json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

class AudioClip {
public:
    // `samples` interleaved, `channels` 1 or 2.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // The asset's own name: the last part of its path, without extension.
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& samples() const { return samples_; }

    // Reads a RIFF WAV of 8-, 16-, 24- or 32-bit integer or 32-bit float PCM, one or two
    // channels; null and a reason in `error` for anything else.
    static std::shared_ptr<AudioClip> fromWav(std::span<const unsigned char> bytes, std::string name,
                                              std::string* error = nullptr);
    std::vector<unsigned char> toWav() const;
    bool writeWav(const std::filesystem::path& path) const;

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> samples_;
};

// Loads a clip: "Audio/gunShot" from content/Audio/gunShot.wav, or else gunShot.json.
std::shared_ptr<AudioClip> loadAudioClip(Assets& assets, std::string_view path);
// Registers `loadAudioClip` as the loader of AudioClip with `assets`, unless one is already.
void registerAudioAssets(Assets& assets);

}  // namespace engine

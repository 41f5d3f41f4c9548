// Sound recipes synthesised ahead, on a worker thread. Making one takes tens of milliseconds
// (a music loop more than a second); made at its first play, it stalls that frame. A sound
// asked for before the worker has reached it is made by the one who asks, and each is made once.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Assets;
class AudioClip;

class SoundBank {
public:
    // Starts making the recipes, in this order.
    explicit SoundBank(std::vector<std::filesystem::path> recipes);
    // Stops the worker within a note of what it is making.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The clip of `recipe` when it is one of the bank's and could be made; waits while the
    // worker is making it. Nothing for another file or a broken recipe: the loader tells why.
    std::optional<std::shared_ptr<AudioClip>> take(const std::filesystem::path& recipe);

private:
    struct Entry {
        std::filesystem::path file;
        std::once_flag once;
        std::shared_ptr<AudioClip> clip;
    };
    static void make(Entry& e, std::stop_token stop);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::jthread worker_;  // last: stopped and joined before the entries go
};

// Starts a bank of every recipe in the content's `folder` and registers the clip loader that
// takes from it (and loads as `registerAudioAssets` does what it does not hold).
void prerenderSounds(Assets& assets, std::string_view folder);

}  // namespace engine

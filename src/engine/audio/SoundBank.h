// Sound recipes synthesised ahead, on a few worker threads. Making one takes tens of milliseconds
// (a music loop more than a second); made at its first play, it stalls that frame. A sound
// asked for before a worker has reached it is made by the one who asks, and each is made once.
#pragma once

#include <atomic>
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
    // Starts making the recipes, in this order, on `workers` threads (at least one): each takes
    // the next one not yet begun.
    explicit SoundBank(std::vector<std::filesystem::path> recipes, int workers = defaultWorkers());
    // Stops the workers within a note of what each is making.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Half the machine's cores, one to three: the long recipes are under way together while
    // the game's own loading keeps a core.
    static int defaultWorkers();

    // The clip of `recipe` when it is one of the bank's and could be made; waits while a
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
    std::atomic<std::size_t> next_{0};   // the next entry that no worker has begun
    std::vector<std::jthread> workers_;  // last: stopped and joined before the entries go
};

// Starts a bank of every recipe in the content's `folder` and registers the clip loader that
// takes from it (and loads as `registerAudioAssets` does what it does not hold).
void prerenderSounds(Assets& assets, std::string_view folder);

}  // namespace engine

/*
 * Renders recipes on worker threads while the loader may ask for the same ones. Each entry's
 * once_flag guards its clip: the workers draw indices from next_, take looks an entry up by path,
 * and whoever reaches the flag first runs make while others wait for it. entries_ does not change
 * after the constructor's first loop, so it is read without a lock.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

SoundBank::SoundBank(std::vector<std::filesystem::path> recipes, int workers) {
    for (auto& file : recipes) {
        entries_.push_back(std::make_unique<Entry>());
        // take compares paths by their parts, without asking the disk, so both sides are
        // normalized the same way.
        entries_.back()->file = file.lexically_normal();
    }
    for (int w = 0; w < std::max(workers, 1); ++w) {
        workers_.emplace_back([this](std::stop_token stop) {
            for (std::size_t i = next_++; i < entries_.size() && !stop.stop_requested(); i = next_++) {
                Entry& e = *entries_[i];
                std::call_once(e.once, [&] { make(e, stop); });
            }
        });
    }
}

// Each worker is asked to stop before any is joined, so none waits out another's piece.
SoundBank::~SoundBank() {
    for (auto& w : workers_) w.request_stop();
}

int SoundBank::defaultWorkers() {
    // hardware_concurrency may be 0, which gives 1; 4 cores give 2, and 8 give 3.
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 3);
}

void SoundBank::make(Entry& e, std::stop_token stop) {
    std::ifstream in(e.file);
    const auto recipe = nlohmann::json::parse(in, nullptr, false);
    // A file that is missing or malformed leaves the clip null, and the spent once_flag keeps it
    // from being tried again.
    if (recipe.is_discarded()) return;
    e.clip = renderRecipe(recipe, e.file.stem().string(), nullptr, stop);
}

std::optional<std::shared_ptr<AudioClip>> SoundBank::take(const std::filesystem::path& recipe) {
    const auto file = recipe.lexically_normal();
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->file == file; });
    if (it == entries_.end()) return std::nullopt;
    Entry& e = **it;
    // The empty token never asks to stop, so a render begun here runs to its end.
    std::call_once(e.once, [&] { make(e, {}); });
    if (!e.clip) return std::nullopt;
    return e.clip;
}

void prerenderSounds(Assets& assets, std::string_view folder) {
    struct Recipe {
        std::uintmax_t bytes;
        std::filesystem::path file;
    };
    std::vector<Recipe> found;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(assets.root() / folder, ec))
        if (item.is_regular_file(ec) && item.path().extension() == ".json")
            found.push_back({item.file_size(ec), item.path()});
    // The longest recipes first (the music: the most notes, the longest render), so that they
    // are under way at once and the short ones fill in beside them.
    std::sort(found.begin(), found.end(), [](const Recipe& a, const Recipe& b) {
        return a.bytes != b.bytes ? a.bytes > b.bytes : a.file < b.file;
    });
    std::vector<std::filesystem::path> recipes;
    for (Recipe& r : found) recipes.push_back(std::move(r.file));
    auto bank = std::make_shared<SoundBank>(std::move(recipes));
    // The loader shares ownership of the bank, so the threads run on after this function returns.
    assets.registerLoader<AudioClip>([bank](Assets& a, std::string_view path) -> std::shared_ptr<AudioClip> {
        if (auto file = a.resolve(path, {".wav", ".json"}); file && file->extension() == ".json")
            if (auto clip = bank->take(*file)) return *clip;
        return loadAudioClip(a, path);
    });
}

}  // namespace engine

#include "engine/audio/SoundBank.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

SoundBank::SoundBank(std::vector<std::filesystem::path> recipes) {
    for (auto& file : recipes) {
        entries_.push_back(std::make_unique<Entry>());
        entries_.back()->file = file.lexically_normal();
    }
    worker_ = std::jthread([this](std::stop_token stop) {
        for (auto& e : entries_) {
            if (stop.stop_requested()) return;
            std::call_once(e->once, [&] { make(*e, stop); });
        }
    });
}

SoundBank::~SoundBank() = default;

void SoundBank::make(Entry& e, std::stop_token stop) {
    std::ifstream in(e.file);
    const auto recipe = nlohmann::json::parse(in, nullptr, false);
    if (recipe.is_discarded()) return;
    e.clip = renderRecipe(recipe, e.file.stem().string(), nullptr, stop);
}

std::optional<std::shared_ptr<AudioClip>> SoundBank::take(const std::filesystem::path& recipe) {
    const auto file = recipe.lexically_normal();
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->file == file; });
    if (it == entries_.end()) return std::nullopt;
    Entry& e = **it;
    std::call_once(e.once, [&] { make(e, {}); });
    if (!e.clip) return std::nullopt;
    return e.clip;
}

void prerenderSounds(Assets& assets, std::string_view folder) {
    std::vector<std::filesystem::path> recipes;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(assets.root() / folder, ec))
        if (item.is_regular_file(ec) && item.path().extension() == ".json") recipes.push_back(item.path());
    std::sort(recipes.begin(), recipes.end());
    auto bank = std::make_shared<SoundBank>(std::move(recipes));
    assets.registerLoader<AudioClip>([bank](Assets& a, std::string_view path) -> std::shared_ptr<AudioClip> {
        if (auto file = a.resolve(path, {".wav", ".json"}); file && file->extension() == ".json")
            if (auto clip = bank->take(*file)) return *clip;
        return loadAudioClip(a, path);
    });
}

}  // namespace engine

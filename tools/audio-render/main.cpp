// ruinfield-audio-render: renders a sound recipe to a WAV file and reports its peak, its DC
// offset and, for a loop, how its end joins its start.
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipCheck.h"
#include "engine/audio/Synth.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

// Renders the recipe, writes the WAV file and then measures the clip, so the file is there to
// listen to even when the measurements are bad. The exit code is 1 when reading, rendering or
// writing fails, 2 when the clip is too loud or its loop clicks, and 0 otherwise.
int main(int argc, char** argv) {
    CLI::App app{"Renders a sound recipe (content/Audio/<name>.json) to a WAV file and measures it."};
    std::string recipePath, wavPath;
    app.add_option("recipe", recipePath, "the recipe")->required()->check(CLI::ExistingFile);
    app.add_option("wav", wavPath, "the WAV file to write")->required();
    CLI11_PARSE(app, argc, argv);

    nlohmann::json recipe;
    try {
        std::ifstream in(recipePath);
        recipe = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        fmt::print(stderr, "{}: {}\n", recipePath, e.what());
        return 1;
    }
    std::string error;
    // The clip takes its name from the recipe's file name without folder and extension.
    const auto clip = engine::renderRecipe(recipe, std::filesystem::path(recipePath).stem().string(), &error);
    if (!clip) {
        fmt::print(stderr, "{}: {}\n", recipePath, error);
        return 1;
    }
    if (!clip->writeWav(wavPath)) {
        fmt::print(stderr, "cannot write {}\n", wavPath);
        return 1;
    }
    const auto c = engine::ClipCheck::of(*clip);
    fmt::print("{}: {:.2f} s, {} channel(s), {} Hz; peak {:.2f} dBFS, DC offset {:.5f}\n", clip->name(),
               clip->length(), clip->channels(), clip->frequency(), c.peakDb, c.dcOffset);
    const bool loop = recipe.value("loop", false);
    if (loop)
        fmt::print(
            "  loop join: step {:.0f} (near it up to {:.0f}), bend {:.0f} (near it up to {:.0f}): {}\n",
            c.joinStep, c.nearStep, c.joinBend, c.nearBend, c.joinsSmoothly() ? "smooth" : "CLICKS");
    // A peak of -0.5 dBFS gives 2, one of -3 gives 0 unless a loop joins badly. The DC offset is
    // printed but does not affect the result.
    return c.peakDb > -0.99 || (loop && !c.joinsSmoothly()) ? 2 : 0;
}

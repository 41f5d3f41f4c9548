// Ruinfield: hold a finger on a city landmark and shoot it to rubble.
#include "app/lib/Game.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    ruinfield::Options options;
    // The defaults go in before the options are bound: the help text shows them, and an option
    // left out keeps its value.
    options.contentDir = ruinfield::defaultContentDir();
    options.dataDir = ruinfield::defaultDataDir();

    CLI::App cli{"Ruinfield: hold a finger on a city landmark and shoot it to rubble.", "ruinfield"};
    cli.set_version_flag("--version", ruinfield::version());
    cli.add_option("--data-dir", options.dataDir, "Folder of the save and the settings")
        ->capture_default_str();
    cli.add_option("--content", options.contentDir, "Content folder to load")->capture_default_str();
    cli.add_flag("--verbose", options.verbose, "Keep the engine log on standard error after start-up");
    // Returns from main here for --help, --version or a bad argument, before a window is opened.
    CLI11_PARSE(cli, argc, argv);

    // Must come before the Game constructor, which turns the log off.
    if (options.verbose) engine::Log::forceEnabled();

    engine::Host host;
    if (const std::string error = host.open({}); !error.empty()) {
        std::fprintf(stderr, "ruinfield: %s\n", error.c_str());
        return 1;
    }
    // Built after the host has opened, because the constructor needs a current GL context. Being
    // declared later, it is also destroyed first, and its destructor saves the preferences.
    ruinfield::Game game(options);
    host.attach(game.runtime());
    if (!game.start()) {
        std::fprintf(stderr, "ruinfield: the game cannot start with the content in %s\n",
                     options.contentDir.string().c_str());
        return 1;
    }
    host.run(game.runtime());
    return 0;
}

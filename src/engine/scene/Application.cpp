/*
 * Passes pause and quit on to live components first and then to the application's own listeners,
 * and works out the device language from the environment. Without a runtime only the listeners
 * hear of it.
 */
#include "engine/scene/Application.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <cstdlib>

namespace engine {

void Application::setPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the hooks run, so paused() already gives the new state inside them.
    paused_ = paused;
    // No frame ran while away (see `Runtime::frame`), and the first one back does not make up for it.
    if (!paused) Time::skipElapsed();
    if (Runtime* rt = Runtime::tryGet())
        rt->world().forEachLive([paused](Component& c) {
            guardedCall(&c, "onApplicationPause", [&] { c.onApplicationPause(paused); });
        });
    onPause(paused);
}

void Application::notifyQuit() {
    if (Runtime* rt = Runtime::tryGet())
        rt->world().forEachLive(
            [](Component& c) { guardedCall(&c, "onApplicationQuit", [&] { c.onApplicationQuit(); }); });
    onQuit();
}

std::string detectSystemLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        // Keeps the first entry of a list and cuts encoding and modifier: "fr:en" gives "fr",
        // "de_DE.UTF-8" gives "de_DE" and later "de".
        s = s.substr(0, s.find_first_of(":.@"));
        if (s == "C" || s == "POSIX") return "en";
        // zh_CN -> zh-Hans, zh_TW / zh_HK -> zh-Hant, xx_YY -> xx
        if (s.rfind("zh", 0) == 0) {
            if (s.find("TW") != std::string::npos || s.find("HK") != std::string::npos ||
                s.find("Hant") != std::string::npos)
                return "zh-Hant";
            // Chinese without a Traditional mark, plain "zh" included, counts as Simplified.
            return "zh-Hans";
        }
        return s.substr(0, s.find('_'));
    }
    return "en";
}

}  // namespace engine

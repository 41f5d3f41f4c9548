/*
 * Keeps one process-wide list of raw, unowned source pointers; renderSources returns the live
 * list, so adding or removing changes what a caller is walking.
 */
#include "engine/render/RenderSource.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<RenderSource*>& sources() {
    // Built on first use, so registration during static initialisation works.
    static std::vector<RenderSource*> s;
    return s;
}
}  // namespace

void addRenderSource(RenderSource* source) {
    auto& s = sources();
    if (std::find(s.begin(), s.end(), source) == s.end()) s.push_back(source);
}

void removeRenderSource(RenderSource* source) {
    auto& s = sources();
    s.erase(std::remove(s.begin(), s.end(), source), s.end());
}

const std::vector<RenderSource*>& renderSources() {
    return sources();
}

}  // namespace engine

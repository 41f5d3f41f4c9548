/*
 * Keeps one shared table of layer names and a 32 by 32 collision matrix, held as one bit mask per
 * layer. Names are found by scanning in index order. Loading starts again from the built-in table
 * and lays the settings over it, names first, because the ignored pairs are given by name. The
 * table has no lock, so a change must not overlap a read on another thread.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Bit b of collide[a] says whether layers a and b collide. A new table has every pair colliding,
// and setCollides keeps the matrix symmetric.
struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<std::uint32_t, Layers::kCount> collide;
    LayerTable() {
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        collide.fill(Layers::kAll);
    }
};

LayerTable& table() {
    static LayerTable t;
    return t;
}

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (table().names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return table().names[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (auto n : names)
        if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

bool Layers::collides(int a, int b) {
    if (a < 0 || b < 0 || a >= kCount || b >= kCount) return false;
    return (table().collide[static_cast<std::size_t>(a)] >> b) & 1u;
}

void Layers::setCollides(int a, int b, bool collides) {
    if (a < 0 || b < 0 || a >= kCount || b >= kCount) return;
    auto& t = table().collide;
    if (collides) {
        // With a = 2 and b = 5, row 2 gains bit 5 and row 5 gains bit 2.
        t[static_cast<std::size_t>(a)] |= 1u << b;
        t[static_cast<std::size_t>(b)] |= 1u << a;
    } else {
        t[static_cast<std::size_t>(a)] &= ~(1u << b);
        t[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) table().names[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::reset() {
    table() = LayerTable{};
}

}  // namespace engine

namespace engine {

bool Layers::load(const nlohmann::json& settings, std::string_view file) {
    const auto layers = settings.find("layers");
    if (layers == settings.end() || !layers->is_array() || layers->size() > kCount) {
        Log::error("{}: /layers: expected a list of at most {} names", file, kCount);
        return false;
    }
    // A rejected list has already returned and left the table as it was; an accepted one drops
    // names and pairs from an earlier load.
    reset();
    // An entry that is not a string keeps the built-in name of its index.
    for (std::size_t i = 0; i < layers->size(); ++i)
        if ((*layers)[i].is_string()) setName(static_cast<int>(i), (*layers)[i].get<std::string>());
    bool ok = true;
    if (auto pairs = settings.find("ignoreCollisions"); pairs != settings.end() && pairs->is_array()) {
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            const auto& p = (*pairs)[i];
            const bool shaped = p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string();
            const int a = shaped ? nameToLayer(p[0].get<std::string>()) : -1;
            const int b = shaped ? nameToLayer(p[1].get<std::string>()) : -1;
            if (a < 0 || b < 0) {
                Log::error("{}: /ignoreCollisions/{}: expected two layer names", file, i);
                ok = false;
                continue;
            }
            setCollides(a, b, false);
        }
    }
    return ok;
}

}  // namespace engine

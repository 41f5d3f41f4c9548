#include "engine/render/SharedMaterial.h"

#include <map>
#include <tuple>

namespace engine {

std::shared_ptr<Material> shareMaterial(const Material& m) {
    using Key = std::tuple<float, float, float, float, int, const Texture*, float, float, float, bool, bool>;
    static std::map<Key, std::weak_ptr<Material>> cache;
    static std::size_t sweepAt = 64;
    const Key key{m.color.x,    m.color.y,    m.color.z,  m.color.w,     int(m.shading), m.texture.get(),
                  m.uvScroll.x, m.uvScroll.y, m.emission, m.castShadows, m.doubleSided};
    std::weak_ptr<Material>& slot = cache[key];
    std::shared_ptr<Material> out = slot.lock();
    if (out) return out;
    out = std::make_shared<Material>(m);
    slot = out;
    // Forget the looks nobody holds any more, now and then, so the cache stays the size of what is live.
    if (cache.size() >= sweepAt) {
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, cache.size() * 2);
    }
    return out;
}

}  // namespace engine

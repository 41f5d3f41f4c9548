/*
 * Groups a class's field descriptors by object name, then walks the panel tree once and runs each
 * matching descriptor's writer on the object found.
 */
#include "framework/ui/AutoInject.h"

namespace TarnFramework {

void AutoInject::ScanAllChild(engine::GameObject* go,
                              const std::function<void(engine::GameObject&)>& callback) {
    if (!go) return;
    callback(*go);
    // Children that the callback adds to this object are not visited.
    const std::size_t n = go->transform().childCount();  // read once, before the children
    for (std::size_t i = 0; i < n; ++i)
        if (engine::Transform* c = go->transform().child(i)) ScanAllChild(&c->gameObject(), callback);
}

AutoInject::ScanMap AutoInject::ScanObject(const std::vector<std::vector<AutoInjectAttribute>>& fields) {
    ScanMap map;
    for (const auto& markers : fields) {
        if (markers.empty()) continue;
        if (markers.size() > 1) engine::Log::warning("自动注入只能标记一次，重复的会取最后一次");
        const AutoInjectAttribute& a = markers.back();
        // Different fields may share a name; each is kept and written.
        map[a.name].push_back(a);
    }
    return map;
}

void AutoInject::BeginInject(engine::GameObject& go, void* obj, ScanMap& map) {
    ScanAllChild(&go, [&](engine::GameObject& o) {
        // The root answers to the empty name alone, so a field that asks for its real name does
        // not match it.
        const std::string key = &o == &go ? std::string() : o.name();
        auto it = map.find(key);
        if (it == map.end()) return;
        for (const AutoInjectAttribute& a : it->second) a.fi(obj, o);
    });
    map.clear();
}

}  // namespace TarnFramework

// Marks an object whose mesh is walkable ground: enabled, it registers the mesh with the
// navigation mesh builder where the object stands; disabled, it withdraws it. Each change
// rebuilds the mesh.
#pragma once

#include "engine/scene/ComponentType.h"
#include "framework/kit/nav/NavMeshSourceData.h"

#include <optional>

namespace ViredoVodededod {

class NavMeshSourceTag : public engine::Component {
    RF_COMPONENT(NavMeshSourceTag, engine::Component)
public:
    const NavMeshSourceData* SourceData() const { return _sourceData ? &*_sourceData : nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::optional<NavMeshSourceData> _sourceData;
};

}  // namespace ViredoVodededod

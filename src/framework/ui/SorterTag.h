// Components of panel sorting: SorterTag places a panel among its siblings and gives its 3D
// content a depth; ParticleOrderAutoSorter keeps the particle effects inside a panel at fixed
// offsets from the panel's canvas order.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

#include <map>

namespace TarnFramework {

class SorterTag : public engine::Component {
    RF_COMPONENT(SorterTag, Component)
public:
    static void describe(engine::Fields<SorterTag>& f) { f("Space3D", &SorterTag::Space3D); }

    int Space3D = 0;  // the depth that the panel's 3D content takes up

    int GetSorter() const;
    // -1 makes the panel the first sibling.
    void SetSorter(int index);
    void SetSpace3D(int z);
};

class ParticleOrderAutoSorter : public engine::Component {
    RF_COMPONENT(ParticleOrderAutoSorter, Component)
public:
    void ReGetCompenent();
    void UpdateSortingOrder(bool force = false);
    void AddComponent(engine::ParticleSystem* particle);
    void RemoveConponent(engine::ParticleSystem* particle);

    int CanvasOrder() const { return canvasOrder; }

protected:
    void awake() override;
    void start() override { ReGetCompenent(); }
    void update() override { UpdateSortingOrder(); }

private:
    int canvasOrder = 0;
    engine::Ref<engine::ui::Canvas> canvas;
    std::vector<std::pair<engine::Ref<engine::ParticleSystem>, int>> particleOffsetDic;
};

}  // namespace TarnFramework

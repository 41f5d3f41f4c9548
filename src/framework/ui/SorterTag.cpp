/*
 * Sets a panel's sibling place and depth, and keeps particle systems in step with their canvas.
 * The particle sorter stores each system's offset from the canvas order, then checks the canvas
 * every update and rewrites the particle orders when it has changed.
 */
#include "framework/ui/SorterTag.h"

#include "engine/scene/GameObject.h"

namespace TarnFramework {

int SorterTag::GetSorter() const {
    return transform().siblingIndex();
}

void SorterTag::SetSorter(int index) {
    if (index == -1) {
        transform().setAsFirstSibling();
    } else {
        transform().setSiblingIndex(index);
    }
}

void SorterTag::SetSpace3D(int z) {
    engine::Vec3 p = transform().localPosition();
    p.z = static_cast<float>(z);
    transform().setLocalPosition(p);
}

// Records the canvas order before start measures the offsets. If the order changes in between, the
// offsets still refer to this value and ReGetCompenent then applies the new order.
void ParticleOrderAutoSorter::awake() {
    if (auto* c = gameObject().getComponent<engine::ui::Canvas>()) canvasOrder = c->sortingOrder();
}

void ParticleOrderAutoSorter::ReGetCompenent() {
    canvas = gameObject().getComponent<engine::ui::Canvas>();
    particleOffsetDic.clear();
    for (auto* p : gameObject().getComponentsInChildren<engine::ParticleSystem>(true))
        particleOffsetDic.emplace_back(p, p->sortingOrder - canvasOrder);
    UpdateSortingOrder(false);
}

// With the canvas at 10 and a particle at 13 the offset is 3, so moving the canvas to 50 puts the
// particle at 53. Destroyed particles are skipped.
void ParticleOrderAutoSorter::UpdateSortingOrder(bool force) {
    engine::ui::Canvas* c = canvas.get();
    if (!c) return;
    if (c->sortingOrder() == canvasOrder && !force) return;
    canvasOrder = c->sortingOrder();
    for (auto& [ref, offset] : particleOffsetDic)
        if (auto* p = ref.get()) p->sortingOrder = canvasOrder + offset;
}

void ParticleOrderAutoSorter::AddComponent(engine::ParticleSystem* particle) {
    if (!particle) return;
    // Removing first keeps one entry per particle and takes its offset afresh from its present
    // order.
    RemoveConponent(particle);
    particleOffsetDic.emplace_back(particle, particle->sortingOrder - canvasOrder);
}

void ParticleOrderAutoSorter::RemoveConponent(engine::ParticleSystem* particle) {
    if (!particle) return;
    std::erase_if(particleOffsetDic, [particle](const auto& e) { return e.first.get() == particle; });
}

}  // namespace TarnFramework

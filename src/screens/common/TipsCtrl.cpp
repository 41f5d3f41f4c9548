/*
 * Takes tip objects from the pool and hands them their content. The toast methods differ only in
 * the init call they pass to ShowToast, which keeps the _isPlayingTips gate; ShowDescTips neither
 * reads nor sets that flag.
 */
#include "screens/common/TipsCtrl.h"

#include "engine/scene/GameObject.h"
#include "foundation/ResourceManager.h"
#include "game/res/ResourcePaths.h"
#include "screens/common/UIDescTips.h"
#include "screens/common/UITipsModelPopup.h"

namespace Ruinfield {

template <class Show>
void TipsCtrl::ShowToast(Show&& show) {
    if (_isPlayingTips) return;
    auto* pool = ResourceManager::Instance();
    engine::GameObject* go = pool ? pool->GetObjectFromPool(PrefabName::UITips, true, 1) : nullptr;
    auto* toast = go ? go->getComponent<UITipsModelPopup>() : nullptr;
    if (!toast) return;
    // Set only once a toast is in hand, so a request that finds no pool, object or component does
    // not block the next one. It comes before show, so that a done call made during show still
    // clears it.
    _isPlayingTips = true;
    show(*toast, engine::Action<>(*this, [this] { _isPlayingTips = false; }));
}

void TipsCtrl::ShowUsePropTips(const std::string& content) {
    ShowToast([&](UITipsModelPopup& toast, engine::Action<> done) { toast.InitUseProp(content, done); });
}

void TipsCtrl::ShowTips(int contentId) {
    ShowToast([&](UITipsModelPopup& toast, engine::Action<> done) { toast.Init(contentId, done); });
}

void TipsCtrl::ShowTips(const std::string& content) {
    ShowToast([&](UITipsModelPopup& toast, engine::Action<> done) { toast.Init(content, done); });
}

void TipsCtrl::ShowDescTips(const std::string& desc, engine::Transform* parentRect, engine::Vec2 pivotVec) {
    auto* pool = ResourceManager::Instance();
    engine::GameObject* go = pool ? pool->GetObjectFromPool(PrefabName::UIDescTips, true, 1) : nullptr;
    if (auto* tip = go ? go->getComponent<UIDescTips>() : nullptr) tip->InitData(desc, parentRect, pivotVec);
}

}  // namespace Ruinfield

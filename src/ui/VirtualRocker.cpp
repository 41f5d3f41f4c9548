/*
 * Shows a touch stick and drives it from the input manager's touch events. The controller
 * subscribes in Init, takes the stick from the pool and hides it; a touch then shows and places
 * it, moves shift the knob, and the end hides it again. Dispose undoes Init by unsubscribing and
 * returning the stick to the pool.
 */
#include "ui/VirtualRocker.h"

#include "engine/canvas/Screen.h"
#include "foundation/InputManager.h"
#include "foundation/ResourceManager.h"
#include "ui/UIServices.h"
#include "ui/VirtualRockerCtrl.h"

namespace ViredoVodededod {

using engine::Vec2;

void VirtualRocker::awake() {
    // Measured once, from the base's width alone; a later resize does not change the knob's reach.
    _radius = _bottom ? 0.5f * _bottom->size().x : 0;
    _sqrRadius = _radius * _radius;
}

void VirtualRocker::OnTouchBegin(Vec2 pos) {
    gameObject().setActive(true);
    if (_bottom) _bottom->setAnchoredPosition(pos);
}

void VirtualRocker::OnTouchMove(Vec2 dir) {
    if (!_center) return;
    // Offsets past the radius keep their direction: with radius 100, (300, 400) becomes (60, 80).
    // Comparing squares saves a root, and a zero offset never reaches normalize.
    _center->setAnchoredPosition(glm::dot(dir, dir) > _sqrRadius ? glm::normalize(dir) * _radius : dir);
}

void VirtualRocker::OnTouchEnd(Vec2) {
    gameObject().setActive(false);
}

void VirtualRockerCtrl::subscribe(bool add) {
    ViredoVodededod::InputManager* input = ViredoVodededod::InputManager::Instance();
    if (!input) return;
    // These are built anew on each call, so removal depends on a delegate matching an earlier one
    // with the same object and method.
    const engine::Action<Vec2> begin(this, &VirtualRockerCtrl::OnTouchBegin);
    const engine::Action<Vec2> move(this, &VirtualRockerCtrl::OnTouchMove);
    const engine::Action<Vec2> end(this, &VirtualRockerCtrl::OnTouchEnd);
    if (add) {
        input->OnPlayerTouchBegin().AddListener(begin);
        input->OnPlayerTouchMove().AddListener(move);
        input->OnPlayerTouchEnd().AddListener(end);
    } else {
        input->OnPlayerTouchBegin().RemoveLisener(begin);
        input->OnPlayerTouchMove().RemoveLisener(move);
        input->OnPlayerTouchEnd().RemoveLisener(end);
    }
}

void VirtualRockerCtrl::Init() {
    subscribe(true);
    _rockerParent = ruinfield::ui::UIServices::gameRoot ? ruinfield::ui::UIServices::gameRoot() : nullptr;
    // A stick still held from an earlier Init is used again instead of taking another from the
    // pool.
    if (!_rocker) {
        if (ResourceManager* rm = ResourceManager::Instance())
            if (engine::GameObject* go = rm->GetObjectFromPool(kRockerPath, true, 1))
                _rocker = go->getComponent<VirtualRocker>();
    }
    VirtualRocker* r = _rocker.get();
    if (!r) return;
    engine::Transform& t = r->transform();
    // A pooled object may carry an old placement, so its local transform is reset under the new
    // parent.
    t.setParent(_rockerParent.get(), false);
    t.setLocalRotation(engine::Quat(1, 0, 0, 0));
    t.setLocalScale(engine::Vec3(1));
    t.setLocalPosition(engine::Vec3(0));
    r->gameObject().setActive(false);
}

void VirtualRockerCtrl::Dispose() {
    subscribe(false);
    if (VirtualRocker* r = _rocker.get())
        if (ResourceManager* rm = ResourceManager::Instance()) rm->ReturnObjectToPool(&r->gameObject());
    _rocker.reset();
}

void VirtualRockerCtrl::OnTouchBegin(Vec2 pos) {
    VirtualRocker* r = _rocker.get();
    if (!r) return;
    const engine::ui::RectTransform* parent = _rockerParent.get();
    // Touch input is converted to screen space and then to the layer's space; without a layer the
    // raw position is used.
    r->OnTouchBegin(parent ? parent->screenToLocal(engine::ui::Screen::fromInput(pos)) : pos);
}

void VirtualRockerCtrl::OnTouchMove(Vec2 dir) {
    if (VirtualRocker* r = _rocker.get()) r->OnTouchMove(dir);
}

void VirtualRockerCtrl::OnTouchEnd(Vec2 pos) {
    if (VirtualRocker* r = _rocker.get()) r->OnTouchEnd(pos);
}

}  // namespace ViredoVodededod

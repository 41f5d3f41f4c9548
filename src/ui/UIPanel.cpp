/*
 * Runs a panel's life cycle: each stage raises its event, plays its animation list and ends with
 * an "after" event. Closing hangs its final step on AfterClose, which either destroys the panel or
 * parks it off-screen for a delayed destroy. Opening again cancels both the pending step and the
 * delay.
 */
#include "ui/UIPanel.h"

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace UIFramework {

void UIPanel::PlayAnimations(UIAnimationList& list, engine::Event<>& after) {
    if (list.empty()) {
        after();
        return;
    }
    // The list may change while it plays (a completion at once can close the panel).
    std::vector<UIAnimation*> snapshot;
    for (auto& a : list) snapshot.push_back(a.get());
    // Only the last animation receives the event, so list order decides which one ends the stage,
    // not duration.
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        snapshot[i]->Play(i + 1 == snapshot.size() ? &after : nullptr);
}

void UIPanel::arrangeOnce(engine::Event<>& ev, engine::Action<>& slot, std::function<void()> step) {
    if (slot) ev.remove(slot);
    // The action must remove itself but does not exist until the assignment below, so its slot is
    // captured by address. Slot and event must outlive it.
    engine::Action<>* where = &slot;
    engine::Event<>* on = &ev;
    slot = engine::Action<>(*this, [where, on, step = std::move(step)] {
        on->remove(*where);
        step();
    });
    ev.add(slot);
}

void UIPanel::Open() {
    OnOpen();
    IsActive = true;
    // A close still playing its animations parks nothing once the panel is open again.
    if (closeStep_) AfterClose.remove(std::exchange(closeStep_, {}));
    // Without this a reopened panel would still be destroyed when its earlier parking time ran
    // out.
    stopRoutine("DelayDestroy");
    parked_ = false;
    transform().setLocalPosition(engine::Vec3(0));
    PlayAnimations(OpenAnimation, AfterOpen);
}

void UIPanel::Show() {
    gameObject().setActive(true);
    OnShow();
    PlayAnimations(ShowAnimation, AfterShow);
}

void UIPanel::Hide() {
    OnHide();
    PlayAnimations(HideAnimation, AfterHide);
}

void UIPanel::PlayCloseAniAndDestory(bool isImmediately) {
    // An open list's blocker lies over the whole screen, outside the panel: it goes with it.
    for (engine::ui::Dropdown* d : gameObject().getComponentsInChildren<engine::ui::Dropdown>()) d->hide();
    OnClose();
    // Arranged before the animations start, since an empty list raises AfterClose immediately. A
    // second close during the animations replaces the step, so the latest isImmediately decides.
    arrangeOnce(AfterClose, closeStep_, [this, isImmediately] {
        IsActive = false;
        if (isImmediately) {
            ImmediateDestroy();
        } else {
            parked_ = true;
            startRoutine(DelayDestroy(), "DelayDestroy");
        }
    });
    PlayAnimations(CloseAnimation, AfterClose);
}

engine::Routine UIPanel::DelayDestroy() {
    transform().setLocalPosition(kParkedPosition);
    co_await engine::WaitSeconds{kParkSeconds};
    ImmediateDestroy();
}

void UIPanel::ImmediateDestroy() {
    if (gameObject().destroying()) return;
    // Raised while the object still exists, so handlers such as the page's can unregister it
    // first.
    AfterDestroy();
    request.reset();
    engine::Runtime& rt = engine::Runtime::get();
    rt.world().destroy(&gameObject());
    rt.assets().releaseUnused();
}

engine::ui::RectTransform* UIPanel::UIRectTransform() {
    // The flag makes this a single attempt even when it fails. The anchored position is recorded
    // now, so the first call should precede any movement.
    if (!rectLooked_) {
        rectLooked_ = true;
        _UIRectTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
        if (auto* r = _UIRectTransform.get()) _InitAnchoredPos = r->anchoredPosition();
    }
    return _UIRectTransform.get();
}

}  // namespace UIFramework

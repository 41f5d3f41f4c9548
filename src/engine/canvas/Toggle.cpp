/*
 * Keeps an on/off state with a fading mark, and lets a group keep one toggle on at a time. Clicks,
 * submits and code go through set(), which may refuse a change; otherwise it stores the state, has
 * the group switch the others off, fades the mark and tells the listeners. The group does its
 * switching by calling back into set() on those others. Toggles join the group's list when enabled
 * and leave it when disabled.
 */
#include "engine/canvas/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::describe(Fields<Toggle>& f) {
    f("isOn", &Toggle::isOn_)("toggleTransition", &Toggle::toggleTransition_)("graphic", &Toggle::graphic_)(
        "group", &Toggle::group_);
}

void Toggle::awake() {
    Selectable::awake();
    showMark(true);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(*this);
        // The group actually joined is kept apart from group_, so that leaving goes to the right
        // list; a disabled toggle has group_ alone.
        registered_ = g;
        if (isOn_) g->notifyToggleOn(*this, false);
    }
    showMark(true);
}

void Toggle::onDisable() {
    if (ToggleGroup* g = registered_.get()) g->unregisterToggle(*this);
    registered_.reset();
    Selectable::onDisable();
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = registered_.get()) g->unregisterToggle(*this);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = registered_.get()) old->unregisterToggle(*this);
    registered_.reset();
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->registerToggle(*this);
        registered_ = g;
        if (isOn_) g->notifyToggleOn(*this);
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = registered_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff() && isActiveAndEnabled()) {
        // With A alone on, clicking A changes nothing; clicking B turns B on first, and the group
        // then turns A off.
        const auto active = g->activeToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->notifyToggleOn(*this, notify);
    showMark(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged(isOn_);
}

void Toggle::showMark(bool instant) {
    if (Graphic* g = graphic_.get()) g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::onPointerClick(PointerEventData&) {
    flip();
}

void Toggle::onSubmitEvent(BaseEventData&) {
    flip();
}

void Toggle::flip() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::registerToggle(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end())
        toggles_.emplace_back(&t);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
    // Entries whose toggle has died are dropped along the way.
    std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
    const bool old = allowSwitchOff_;
    allowSwitchOff_ = true;  // turning the others off must not be refused
    // Walks a copy, because listeners run by setIsOn may enable or disable toggles and so change
    // toggles_ during the loop.
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == &on || !t->isOn()) continue;
        notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::ensureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (!allowSwitchOff_ && !anyTogglesOn() && !toggles_.empty()) toggles_.front()->setIsOn(true);
    const auto active = activeToggles();
    // The earliest registered toggle that is on wins: with the second and fourth on, the fourth
    // goes off without notice.
    for (std::size_t i = 1; i < active.size(); ++i) active[i]->setIsOnWithoutNotify(false);
}

}  // namespace engine::ui

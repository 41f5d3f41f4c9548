/*
 * Turns a control's pointer, selection and interactable flags into one State and shows it by a
 * tint or a swapped sprite. The event handlers set a flag and call evaluate(), which runs
 * doStateTransition() only when the state changed or has not been shown since enabling. update()
 * calls it as well, to catch changes that raise no event here, such as a group's. Enabled controls
 * are listed in g_enabled, which findSelectable() searches when onMoveEvent() hands the selection
 * on.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {
// The pointers own nothing. onDisable() and the destructor both remove the control, so no entry
// outlives it.
std::vector<Selectable*> g_enabled;  // every enabled control, for navigation

Vec3 centreOf(const Selectable& s, const RectTransform* r) {
    if (!r) return s.transform().position();
    const auto c = r->worldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot
    // is.
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

void ColorBlock::describe(Fields<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor)("highlightedColor", &ColorBlock::highlightedColor)(
        "pressedColor", &ColorBlock::pressedColor)("selectedColor", &ColorBlock::selectedColor)(
        "disabledColor", &ColorBlock::disabledColor)("colorMultiplier", &ColorBlock::colorMultiplier)(
        "fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::describe(Fields<SpriteState>& f) {
    f("highlightedSprite", &SpriteState::highlightedSprite)("pressedSprite", &SpriteState::pressedSprite)(
        "selectedSprite", &SpriteState::selectedSprite)("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::describe(Fields<Selectable>& f) {
    f("interactable", &Selectable::interactable_)("transition", &Selectable::transition_)(
        "targetGraphic", &Selectable::targetGraphic_)("colors", &Selectable::colors_)(
        "spriteState", &Selectable::spriteState_);
}

void Selectable::awake() {
    // A graphic that is already set is kept; this is only the fallback.
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::onEnable() {
    // onDisable() shows the normal look without changing state_, so evaluate() could take an
    // unchanged state for one already shown. Clearing this forces the look to be applied.
    shown_ = false;
    evaluate(true);
    if (std::find(g_enabled.begin(), g_enabled.end(), this) == g_enabled.end()) g_enabled.push_back(this);
}

void Selectable::onDisable() {
    std::erase(g_enabled, this);
    // Cleared here so that a control disabled while pressed or hovered does not come back in that
    // state.
    pointerInside_ = pointerDown_ = selected_ = false;
    // Must be instant, since doStateTransition() ignores a fading change on a control that is not
    // active.
    doStateTransition(State::Normal, true);
}

void Selectable::update() {
    evaluate(false);
}

void Selectable::setInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    evaluate(false);
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::allowsInteraction(gameObject());
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

// The order of the tests sets the priority. A press counts only while the pointer is inside, so
// sliding off a held button drops the pressed look and sliding back restores it. A selected
// control under the pointer shows as highlighted, and as selected again once the pointer leaves.
Selectable::State Selectable::computeState() const {
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (selected_ && !pointerInside_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::evaluate(bool instant) {
    const State s = computeState();
    // Without this, the call from update() would start the fade afresh each time and it could not
    // run its course.
    if (s == state_ && shown_) return;
    state_ = s;
    shown_ = true;
    doStateTransition(s, instant);
}

void Selectable::doStateTransition(State state, bool instant) {
    if (!isActiveAndEnabled() && !instant) return;
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Graphic* g = targetGraphic_.get();
            if (!g) break;
            Color c = colors_.normalColor;
            switch (state) {
                case State::Normal:
                    c = colors_.normalColor;
                    break;
                case State::Highlighted:
                    c = colors_.highlightedColor;
                    break;
                case State::Pressed:
                    c = colors_.pressedColor;
                    break;
                case State::Selected:
                    c = colors_.selectedColor;
                    break;
                case State::Disabled:
                    c = colors_.disabledColor;
                    break;
            }
            g->crossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) break;
            // Stays null for the normal state. A null or empty path leaves `s` null, and passing
            // that on removes the override left by the state before.
            const std::string* path = nullptr;
            switch (state) {
                case State::Normal:
                    break;
                case State::Highlighted:
                    path = &spriteState_.highlightedSprite;
                    break;
                case State::Pressed:
                    path = &spriteState_.pressedSprite;
                    break;
                case State::Selected:
                    path = &spriteState_.selectedSprite;
                    break;
                case State::Disabled:
                    path = &spriteState_.disabledSprite;
                    break;
            }
            std::shared_ptr<Sprite> s;
            // With no runtime there are no assets to load from, so the override is cleared as
            // well.
            if (path && !path->empty())
                if (auto* rt = Runtime::tryGet()) s = Sprite::load(rt->assets(), *path);
            img->setOverrideSprite(std::move(s));
            break;
        }
    }
}

void Selectable::onPointerDown(PointerEventData&) {
    pointerDown_ = true;
    evaluate(false);
}
void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    evaluate(false);
}
void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    evaluate(false);
}
void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    evaluate(false);
}
void Selectable::onSelectEvent(BaseEventData&) {
    selected_ = true;
    evaluate(false);
}
void Selectable::onDeselect(BaseEventData&) {
    selected_ = false;
    evaluate(false);
}

}  // namespace engine::ui

namespace engine::ui {

Selectable::~Selectable() {
    std::erase(g_enabled, this);
}

Selectable* Selectable::findSelectable(Vec3 direction) const {
    // A zero vector cannot be normalized.
    if (direction == Vec3(0)) return nullptr;
    const Vec3 dir = glm::normalize(direction);
    // The point on this control's edge in that direction.
    const auto* r = dynamic_cast<const RectTransform*>(&transform());
    Vec3 from = centreOf(*this, r);
    if (r) {
        const auto c = r->worldCorners();
        const Vec3 half = (c[2] - c[0]) * 0.5f;
        // The steps along `dir` needed to reach the side and the top or bottom; the smaller is
        // where the ray leaves the rectangle. With half sizes 100 and 50 and direction (0.6, 0.8),
        // they are about 167 and 62.5, so it leaves through the top. A zero component never
        // reaches its side, hence infinity.
        const float tx = dir.x != 0 ? std::abs(half.x / dir.x) : INFINITY;
        const float ty = dir.y != 0 ? std::abs(half.y / dir.y) : INFINITY;
        const float t = std::min(tx, ty);
        // Both are infinite when the direction has neither x nor y; the search then starts at the
        // centre.
        if (std::isfinite(t)) from += dir * t;
    }
    Selectable* best = nullptr;
    float bestScore = -INFINITY;
    for (Selectable* s : g_enabled) {
        if (s == this || !s->isInteractable() || !s->isActiveAndEnabled() || s->destroying() ||
            !EventSystem::reachable(s->gameObject()))
            continue;
        const Vec3 to = centreOf(*s, dynamic_cast<const RectTransform*>(&s->transform())) - from;
        const float along = glm::dot(dir, to);
        // Drops controls behind or exactly abeam, and with them a zero `to`, which the score would
        // divide by.
        if (along <= 0) continue;
        // Near and straight ahead score highest.
        const float score = along / glm::dot(to, to);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::onMoveEvent(AxisEventData& e) {
    Vec3 dir(0);
    switch (e.moveDir) {
        case MoveDirection::Left:
            dir = Vec3(-1, 0, 0);
            break;
        case MoveDirection::Right:
            dir = Vec3(1, 0, 0);
            break;
        case MoveDirection::Up:
            dir = Vec3(0, 1, 0);
            break;
        case MoveDirection::Down:
            dir = Vec3(0, -1, 0);
            break;
        case MoveDirection::None:
            return;
    }
    // findSelectable() takes a world direction, so the move is turned with this control: on a
    // rotated one, right means its own right.
    Selectable* next = findSelectable(transform().rotation() * dir);
    EventSystem* es = EventSystem::current();
    if (!next || !es) return;
    // Marked used only when the selection moves; without a neighbour the event stays as it came.
    e.used = true;
    es->setSelectedGameObject(&next->gameObject());
}

}  // namespace engine::ui

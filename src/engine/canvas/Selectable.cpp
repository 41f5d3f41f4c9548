#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine::ui {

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
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::onEnable() {
    shown_ = false;
    evaluate(true);
}

void Selectable::onDisable() {
    pointerInside_ = pointerDown_ = selected_ = false;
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

Selectable::State Selectable::computeState() const {
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (selected_ && !pointerInside_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::evaluate(bool instant) {
    const State s = computeState();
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
void Selectable::onSelect(BaseEventData&) {
    selected_ = true;
    evaluate(false);
}
void Selectable::onDeselect(BaseEventData&) {
    selected_ = false;
    evaluate(false);
}

}  // namespace engine::ui

// The base of controls: whether it can be used now, and how its look follows its state
// (normal, highlighted under the pointer, pressed, selected, disabled), by tinting its
// target graphic or by swapping that image's sprite.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Template.h"

#include <string>

namespace engine::ui {

class Image;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void describe(Fields<ColorBlock>& f);
};

// Sprites by resource path for the states other than normal; empty keeps the normal one.
struct SpriteState {
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    static void describe(Fields<SpriteState>& f);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    RF_COMPONENT(Selectable, Component)
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void describe(Fields<Selectable>& f);

    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    // Interactable here and allowed by the groups above.
    bool isInteractable() const;
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    Image* image() const;
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; }
    const SpriteState& spriteState() const { return spriteState_; }
    void setSpriteState(const SpriteState& s) { spriteState_ = s; }
    State currentState() const { return state_; }
    bool isPressed() const { return pointerDown_ && pointerInside_ && isInteractable(); }
    bool isHighlighted() const { return pointerInside_ && isInteractable(); }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onSelectEvent(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;
    // An arrow key selects the nearest usable control that way.
    void onMoveEvent(AxisEventData& e) override;
    // The usable control whose centre lies most nearly and most squarely in `direction` (a
    // world direction) from this one's edge that way; null when none does.
    Selectable* findSelectable(Vec3 direction) const;
    ~Selectable() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Shows `state`; at once, or fading over the colour block's duration.
    virtual void doStateTransition(State state, bool instant);
    void evaluate(bool instant);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;

private:
    State computeState() const;
    State state_ = State::Normal;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    bool shown_ = false;
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Selectable::Transition, "None", "ColorTint", "SpriteSwap");

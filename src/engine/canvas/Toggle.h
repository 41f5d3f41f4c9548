// An on/off control, and the group that keeps at most one of its toggles on.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    RF_COMPONENT(Toggle, Selectable)
public:
    enum class ToggleTransition { None, Fade };

    static void describe(Fields<Toggle>& f);

    bool isOn() const { return isOn_; }
    // Changes the state and tells the listeners, when it changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // The mark shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g) { graphic_ = g; }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    Event<bool> onValueChanged;

    void onPointerClick(PointerEventData& e) override;
    void onSubmitEvent(BaseEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void flip();  // a click or a submit
    void set(bool on, bool notify);
    void showMark(bool instant);

    bool isOn_ = true;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registered_;
};

class ToggleGroup : public Component {
    RF_COMPONENT(ToggleGroup, Component)
public:
    static void describe(Fields<ToggleGroup>& f) { f("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    // Called by the toggles.
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    void notifyToggleOn(Toggle& t, bool notify = true);
    // Leaves one on when the group may not be all off.
    void ensureValidState();

protected:
    void start() override { ensureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::Toggle::ToggleTransition, "None", "Fade");

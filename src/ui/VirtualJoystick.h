// An on-screen stick: a press inside its rectangle and the drag after it set a 2D axis of
// length at most 1, which passes a dead zone and an output curve and is reported every
// frame while held. When let go, the axis springs back to zero. A, D, W and S drive it too.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <string>
#include <vector>

namespace ruinfield::ui {

// A curve through keys with tangents, evaluated as cubic Hermite segments; flat outside.
struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    static void describe(engine::Fields<CurveKey>& f) {
        f("time", &CurveKey::time)("value", &CurveKey::value)("inTangent", &CurveKey::inTangent)(
            "outTangent", &CurveKey::outTangent);
    }
};
struct Curve {
    std::vector<CurveKey> keys{{0, 0, 1, 1}, {1, 1, 1, 1}};
    float evaluate(float t) const;
    static void describe(engine::Fields<Curve>& f) { f("keys", &Curve::keys); }
};

}  // namespace ruinfield::ui

// The stick's output axis, and its press (true) and release (false).
using JoystickMoveEvent = engine::Event<engine::Vec2>;
using JoystickPressEvent = engine::Event<bool>;

class VirtualJoystick : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IInitializePotentialDragHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IEndDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IDeselectHandler {
    RF_COMPONENT(VirtualJoystick, engine::Component)
public:
    enum class ControlType { ByDrag = 0, ByHotkey = 1 };
    enum Modifier { None = 0, Shift = 1, Control = 2, Alt = 4 };

    static void describe(engine::Fields<VirtualJoystick>& f);

    bool IsRelocation() const { return _isRelocation; }
    void SetIsRelocation(bool v) { _isRelocation = v; }
    bool IsAutoHide() const { return _isAutoHide; }
    void SetIsAutoHide(bool v) { _isAutoHide = v; }
    engine::ui::RectTransform* JoystickGroup() const { return _joystickGroup.get(); }
    void SetJoystickGroup(engine::ui::RectTransform* r) { _joystickGroup = r; }
    engine::ui::RectTransform* JoystickBack() const { return _joystickBackUI.get(); }
    void SetJoystickBack(engine::ui::RectTransform* r) { _joystickBackUI = r; }
    engine::ui::RectTransform* JoystickGraphic() const { return _joystickGraphic.get(); }
    void SetJoystickGraphic(engine::ui::RectTransform* r) {
        _joystickGraphic = r;
        UpdateJoystickGraphic();
    }
    float Spring() const { return _spring; }
    void SetSpring(float v) { _spring = v; }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float v) { _deadZone = v; }

    bool IsPressed() const { return _isDragging || _isControlledByHotkey; }
    bool _IsControlled() const { return IsPressed(); }
    // The output: the axis past the dead zone, scaled by the curve.
    engine::Vec2 JoystickAxis() const;
    void SetJoystickAxis(engine::Vec2 v) { SetAxis(v); }
    engine::Vec2 RawAxis() const { return _axis; }
    void SetAxis(engine::Vec2 axis);
    void SetHotkey(std::string left, std::string up, std::string right, std::string down, int modifier);
    void OnDeselect();

    void onPointerDown(engine::ui::PointerEventData& e) override;
    void onPointerUp(engine::ui::PointerEventData& e) override;
    void onInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void onBeginDrag(engine::ui::PointerEventData&) override {}
    void onEndDrag(engine::ui::PointerEventData&) override {}
    void onDragEvent(engine::ui::PointerEventData& e) override;
    void onDeselect(engine::ui::BaseEventData&) override {}

    JoystickMoveEvent onValueChange;
    JoystickPressEvent onPress;
    ruinfield::ui::Curve outputCurve;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    void UpdateJoystickGraphic();
    void UpdateHotkey();
    void ProcessBeginControl(ControlType type);
    void ProcessEndControl();
    engine::ui::RectTransform* rectTransform() const;
    bool keyHeld(const std::string& key) const;
    bool modifierHeld() const;

    bool _isRelocation = false;
    bool _isAutoHide = false;
    engine::Ref<engine::ui::RectTransform> _joystickGroup;
    engine::Ref<engine::ui::RectTransform> _joystickGraphic;
    engine::Ref<engine::ui::RectTransform> _joystickBackUI;
    engine::Vec2 _axis{0};
    float _spring = 25;
    float _deadZone = 0.1f;
    bool _isDragging = false;
    int _draggingPointerId = 0;
    bool _isControlledByHotkey = false;
    bool dontCallEvent = false;
    std::string _hotkeyLeft, _hotkeyUp, _hotkeyRight, _hotkeyDown;
    int _hotkeyModifier = None;
};

/*
 * Turns a pointer press and drag, or four keys, into one stored axis, and reports that axis
 * through the dead zone and output curve. Each input path ends in SetAxis, which clamps, reports
 * and moves the knob. Drag and keys exclude each other through the two control flags, and
 * ProcessBeginControl and ProcessEndControl change those flags together with the press event and
 * the visuals. The dontCallEvent flag mutes reports until lateUpdate clears it, so a value already
 * sent is not sent again by update.
 */
#include "ui/VirtualJoystick.h"

#include "engine/canvas/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace ruinfield::ui {

// Finds the first key at or after `t` and blends it with the key before, so keys must be in rising
// time order. Tangents are slopes, hence the factor `span`. With the default keys, t = 0.5 gives
// 0.125 + 0.5 - 0.125 = 0.5, so the default curve is a straight line.
float Curve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float s = (t - a.time) / span;
        const float s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
    }
    return keys.back().value;
}

}  // namespace ruinfield::ui

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

void VirtualJoystick::describe(engine::Fields<VirtualJoystick>& f) {
    f("_isRelocation", &VirtualJoystick::_isRelocation)("_isAutoHide", &VirtualJoystick::_isAutoHide)(
        "_joystickGroup", &VirtualJoystick::_joystickGroup)("_joystickGraphic",
                                                            &VirtualJoystick::_joystickGraphic)(
        "_joystickBackUI", &VirtualJoystick::_joystickBackUI)("_spring", &VirtualJoystick::_spring)(
        "_deadZone", &VirtualJoystick::_deadZone)("outputCurve", &VirtualJoystick::outputCurve);
}

// The group is the stick's area when one is set; otherwise the component's own transform is, or
// null if that is not a RectTransform.
RectTransform* VirtualJoystick::rectTransform() const {
    if (RectTransform* g = _joystickGroup.get()) return g;
    return dynamic_cast<RectTransform*>(&transform());
}

void VirtualJoystick::awake() {
    if (_isAutoHide && _joystickGroup) {
        _joystickGroup->gameObject().setActive(false);
        if (_joystickBackUI) _joystickBackUI->gameObject().setActive(true);
    }
}

// Clears any held state, so a stick disabled in mid-press does not come back pressed. Listeners
// also get onPress(false) here when nothing was held.
void VirtualJoystick::onEnable() {
    ProcessEndControl();
}

void VirtualJoystick::onDisable() {
    ProcessEndControl();
}

Vec2 VirtualJoystick::JoystickAxis() const {
    // The curve maps the length; the straight default passes the axis through unchanged.
    const float len = glm::length(_axis);
    // The second test guards the division below when the dead zone is negative. The output is not
    // stretched past the zone: with a zone of 0.1 and the default curve, a length of 0.1 gives
    // zero and 0.11 gives 0.11.
    if (len <= _deadZone || len <= 0) return Vec2(0);
    return _axis / len * outputCurve.evaluate(len);
}

void VirtualJoystick::SetAxis(Vec2 axis) {
    const float len = glm::length(axis);
    // Only longer axes are scaled, so (1, 1) becomes about (0.71, 0.71) while (0.3, 0.4) stays as
    // it is.
    _axis = len > 1 ? axis / len : axis;
    if (!dontCallEvent) onValueChange(JoystickAxis());
    UpdateJoystickGraphic();
}

void VirtualJoystick::UpdateJoystickGraphic() {
    RectTransform* knob = _joystickGraphic.get();
    RectTransform* r = rectTransform();
    if (!knob || !r) return;
    const Vec2 size = r->size();
    // Full deflection is half the longer side: in a 200 by 100 area the axis (1, 0) puts the knob
    // at x = 100.
    knob->setLocalPosition(Vec3(_axis * std::max(size.x, size.y) * 0.5f, 0));
}

void VirtualJoystick::SetHotkey(std::string left, std::string up, std::string right, std::string down,
                                int modifier) {
    _hotkeyLeft = std::move(left);
    _hotkeyUp = std::move(up);
    _hotkeyRight = std::move(right);
    _hotkeyDown = std::move(down);
    _hotkeyModifier = modifier;
}

void VirtualJoystick::OnDeselect() {
    _isDragging = false;
    _isControlledByHotkey = false;
}

void VirtualJoystick::onPointerDown(engine::ui::PointerEventData& e) {
    // One control at a time: a second finger, or a press while keys hold the stick, is ignored.
    if (!isActiveAndEnabled() || IsPressed()) return;
    // The group moves first, because the axis below is measured from where it then stands.
    if (_isRelocation && _joystickGroup)
        if (auto* parent = dynamic_cast<RectTransform*>(_joystickGroup->parent()))
            _joystickGroup->setLocalPosition(Vec3(parent->screenToLocal(e.position), 0));
    if (auto* es = engine::ui::EventSystem::current()) es->setSelectedGameObject(&gameObject());
    RectTransform* r = rectTransform();
    if (r) {
        const Vec2 l = r->screenToLocal(e.position);
        const Vec2 half = r->size() * 0.5f;
        // Half the size maps to 1: in a 200 by 100 area the local point (50, 25) gives (0.5, 0.5).
        // A side of zero length gives 0 instead of a division by zero.
        SetAxis({half.x > 0 ? l.x / half.x : 0, half.y > 0 ? l.y / half.y : 0});
    }
    dontCallEvent = true;
    _draggingPointerId = e.pointerId;
    ProcessBeginControl(ControlType::ByDrag);
}

void VirtualJoystick::onInitializePotentialDrag(engine::ui::PointerEventData& e) {
    // Without the threshold the knob follows small finger movements from the start.
    if (isActiveAndEnabled()) e.useDragThreshold = false;
}

void VirtualJoystick::onDragEvent(engine::ui::PointerEventData& e) {
    if (!_isDragging || _isControlledByHotkey) return;
    if (RectTransform* r = rectTransform()) _axis = r->screenToLocal(e.position);
    SetAxis(_axis);
    dontCallEvent = true;
}

void VirtualJoystick::onPointerUp(engine::ui::PointerEventData& e) {
    // Only the pointer that began the press can end it; other fingers lifting leave the stick
    // held.
    if (_isDragging && !_isControlledByHotkey && e.pointerId == _draggingPointerId) ProcessEndControl();
}

void VirtualJoystick::ProcessBeginControl(ControlType type) {
    if (type == ControlType::ByHotkey) {
        _isControlledByHotkey = true;
    } else {
        _isDragging = true;
    }
    onPress(true);
    if (_isAutoHide && _joystickGroup) {
        _joystickGroup->gameObject().setActive(true);
        if (_joystickBackUI) _joystickBackUI->gameObject().setActive(false);
    }
}

void VirtualJoystick::ProcessEndControl() {
    _isDragging = false;
    _isControlledByHotkey = false;
    onPress(false);
    if (_isAutoHide && _joystickGroup) {
        _joystickGroup->gameObject().setActive(false);
        if (_joystickBackUI) {
            // The hidden group goes back to the resting image's place, undoing any relocation
            // before the next press.
            _joystickGroup->setLocalPosition(_joystickBackUI->localPosition());
            _joystickBackUI->gameObject().setActive(true);
        }
    }
}

bool VirtualJoystick::keyHeld(const std::string& key) const {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return rt && !key.empty() && rt->input().getKey(key);
}

bool VirtualJoystick::modifierHeld() const {
    // Either the left or the right key will do, but each modifier in the mask must be held. None
    // passes at once.
    if ((_hotkeyModifier & Control) && !keyHeld("Left Ctrl") && !keyHeld("Right Ctrl")) return false;
    if ((_hotkeyModifier & Alt) && !keyHeld("Left Alt") && !keyHeld("Right Alt")) return false;
    if ((_hotkeyModifier & Shift) && !keyHeld("Left Shift") && !keyHeld("Right Shift")) return false;
    return true;
}

void VirtualJoystick::UpdateHotkey() {
    if (_isDragging || !modifierHeld()) return;
    const float l = keyHeld(_hotkeyLeft) ? 1.0f : 0.0f, r = keyHeld(_hotkeyRight) ? 1.0f : 0.0f;
    const float u = keyHeld(_hotkeyUp) ? 1.0f : 0.0f, d = keyHeld(_hotkeyDown) ? 1.0f : 0.0f;
    const bool any = l + r + u + d > 0;
    if (_isControlledByHotkey) {
        if (any) {
            // Opposite keys cancel to 0 yet still count as held, so A with D keeps control at a
            // zero x.
            SetAxis({r - l, u - d});
            dontCallEvent = true;
        } else {
            ProcessEndControl();
            // Set before SetAxis here, so the jump to zero is not sent through onValueChange; the
            // release itself was announced by onPress(false).
            dontCallEvent = true;
            SetAxis(Vec2(0));
        }
    } else if (any) {
        ProcessBeginControl(ControlType::ByHotkey);
        SetAxis({r - l, u - d});
        dontCallEvent = true;
    }
}

void VirtualJoystick::update() {
    SetHotkey("A", "W", "D", "S", None);
    UpdateHotkey();
    // A held stick reports each frame even when it has not moved, unless this frame's value has
    // already gone out.
    if (IsPressed() && !dontCallEvent) onValueChange(JoystickAxis());
}

void VirtualJoystick::lateUpdate() {
    if (!IsPressed() && glm::dot(_axis, _axis) >= 1e-10f) {
        // Removes a share of the axis each frame: spring 25 at 0.02 seconds takes half, so 1
        // becomes 0.5, then 0.25. Lengths of 0.01 or less snap to zero, which ends the return. It
        // runs on unscaled time, so a paused game does not stop it.
        Vec2 a = _axis - _axis * engine::Time::unscaledDeltaTime() * _spring;
        if (glm::dot(a, a) <= 1e-4f) a = Vec2(0);
        SetAxis(a);
    }
    dontCallEvent = false;
}

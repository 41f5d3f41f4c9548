/*
 * Writes CountDownCtrl's time into the text component of its own game object, once on awake and
 * then whenever its refresh timer runs out.
 */
#include "game/countdown/MyCountDownText.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/countdown/CountDownCtrl.h"

namespace Ruinfield {

void MyCountDownText::describe(engine::Fields<MyCountDownText>& f) {
    f("_isMore", &MyCountDownText::_isMore);
}

void MyCountDownText::awake() {
    _countDownText = gameObject().getComponent<engine::ui::Text>();
    write();
}

void MyCountDownText::update() {
    _time -= engine::Time::deltaTime();
    if (_time > 0) return;
    // Restarts from 1 and drops the overshoot, so a long frame causes one write instead of several
    // to catch up.
    _time = 1;
    write();
}

void MyCountDownText::write() {
    engine::ui::Text* text = _countDownText.get();
    CountDownCtrl* countdown = CountDownCtrl::Instance();
    // Without a controller the old text stays, and the next refresh asks for it again.
    if (!text || !countdown) return;
    text->setText(_isMore ? countdown->CountDownTimeMoreStr() : countdown->CountDownTimeStr());
}

}  // namespace Ruinfield

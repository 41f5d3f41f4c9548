// Shows the daily countdown on a text widget, refreshed about once a second of game time.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"

namespace engine::ui {
class Text;
}

namespace Ruinfield {

class MyCountDownText : public engine::Component {
    RF_COMPONENT(MyCountDownText, engine::Component)
public:
    static void describe(engine::Fields<MyCountDownText>& f);

    bool _isMore = false;  // the long form, with its lead text
    engine::Ref<engine::ui::Text> _countDownText;
    float _time = 1;  // seconds until the next refresh

protected:
    void awake() override;
    void update() override;

private:
    void write();
};

}  // namespace Ruinfield

// Keeps a header at the top of a scrolling panel: once the content's parent rises to the
// header's place, the header moves under this panel and stays; it goes back when the
// content falls below again.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace UIFramework {

class AutoStickToTop : public engine::Component {
    RF_COMPONENT(AutoStickToTop, engine::Component)
public:
    static void describe(engine::Fields<AutoStickToTop>& f) {
        f("releatePanel", &AutoStickToTop::releatePanel)("target", &AutoStickToTop::target);
    }
    bool Stuck() const { return _bStickToTop; }
    bool Measured() const { return _bInit; }

    // The screen whose opening starts the measuring; none measures at once.
    engine::ObjectRef releatePanel;
    engine::Ref<engine::ui::RectTransform> target;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine measure();
    void startMeasuring() { startRoutine(measure()); }

    engine::Ref<engine::ui::RectTransform> _autoStickToTopPanel;
    engine::Ref<engine::ui::RectTransform> _originParent;
    float _topY = 0;
    bool _bStickToTop = false;
    bool _bInit = false;
};

}  // namespace UIFramework

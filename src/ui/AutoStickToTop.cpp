#include "ui/AutoStickToTop.h"

#include "ui/UIServices.h"

namespace UIFramework {

using engine::ui::RectTransform;

void AutoStickToTop::awake() {
    // Hooked as it is made, so an opening in the frame it was made in counts.
    engine::GameObject* panel = releatePanel.get();
    if (panel && ruinfield::ui::UIServices::onPanelAfterOpen)
        ruinfield::ui::UIServices::onPanelAfterOpen(*panel,
                                                    engine::Action<>(this, &AutoStickToTop::startMeasuring));
}

void AutoStickToTop::start() {
    // Without a panel it measures at once; routines run from the first frame it is live.
    if (!releatePanel) startMeasuring();
}

engine::Routine AutoStickToTop::measure() {
    co_await engine::NextFrame{};
    _autoStickToTopPanel = dynamic_cast<RectTransform*>(&transform());
    RectTransform* header = target.get();
    if (!header) co_return;
    auto* home = dynamic_cast<RectTransform*>(header->parent());
    if (!_originParent) _originParent = home;
    home = _originParent.get();
    if (!home) co_return;
    _topY = header->position().y - home->anchoredPosition().y - header->size().y * 0.5f;
    _bInit = true;
}

void AutoStickToTop::update() {
    RectTransform* header = target.get();
    RectTransform* panel = _autoStickToTopPanel.get();
    RectTransform* home = _originParent.get();
    if (!_bInit || !header || !panel || !home) return;
    const bool stick = home->position().y >= _topY;
    if (stick == _bStickToTop) return;
    _bStickToTop = stick;
    header->setParent(stick ? static_cast<engine::Transform*>(panel) : home, true);
    header->setAnchoredPosition(engine::Vec2(0));
}

}  // namespace UIFramework

// A row of the handbook's recycling list: two city cells side by side.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Handles.h"
#include "screens/handbook/UIHandbookItem.h"
#include "ui/ScrollRectItem.h"

#include <vector>

namespace Ruinfield {

class UIHandbookWindow;

class UIHandbookWindowItem : public UIFramework::ScrollRectItem {
    RF_COMPONENT(UIHandbookWindowItem, UIFramework::ScrollRectItem)
public:
    static void describe(engine::Fields<UIHandbookWindowItem>& f);

    int Index() const override { return _index; }
    void SetIndex(int value) override;

    engine::Ref<UIHandbookWindow> _win;
    std::vector<engine::Ref<UIHandbookItem>> _items;

protected:
    void awake() override;

private:
    engine::Ref<engine::ui::RectTransform> _selfRect;
};

}  // namespace Ruinfield

// A long list of equal cells shown with a small, fixed pool of views.
//
// At most `viewCount` views exist whatever the number of data items. The content spans only
// the cells up to the current window and grows or shrinks by one cell as the window moves;
// views that leave the window are given the index of a cell entering it. The views sit under
// "Viewport/Content"; the first child there is the template and itself the first view.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "foundation/Timer.h"
#include "ui/ScrollRectItem.h"

#include <vector>

namespace UIFramework {

class ScrollRectEx : public engine::Component {
    RF_COMPONENT(ScrollRectEx, engine::Component)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    static void describe(engine::Fields<ScrollRectEx>& f);

    int MaxCount() const { return _maxCount; }
    void SetMaxCount(int value);
    int DataCount() const { return _dataCount; }
    void SetDataCount(int value);

    // Rebuilds the list for `count` data items; the screens fill their lists with it.
    void UpdateContne(int count);
    // Back to the first cell, every view initialised again.
    void Init();
    // Jumps so that cell `index - apartCount` is the first shown.
    void SetToIndex(int index, int apartCount);
    void SetIndexAnim(int index, int apartCount, engine::Action<> callback, float animTime,
                      engine::Ease ease);
    // Over 1.5 seconds of game time.
    void SetIndexAnim(int index, engine::Action<> callback);

    // The local position of cell `i` in the content.
    engine::Vec3 GetPosition(int i) const;
    // The first data index the content's position shows.
    int GetPosIndex() const;
    ScrollRectItem* GetScrollItemByIndex(int index) const;
    void InitAllItem();
    void UpdateItem();
    void AddMaxCount(int value) { _maxCount += value; }
    void AddItem(bool repeat);
    void OnValueChange(engine::Vec2 position);

    // Layout settings.
    Arrangement _movement = Arrangement::Horizontal;
    bool isInitStar = false;
    int cellPadiding = 5;
    int cellWidth = 500;
    int cellHeight = 100;
    int viewCount = 6;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;

    int CurrentIndex() const { return _index; }
    std::size_t ViewCountInPool() const { return _itemList.size(); }
    ScrollRectItem* ViewAt(std::size_t i) const {
        return i < _itemList.size() ? _itemList[i].get() : nullptr;
    }

protected:
    void start() override;

private:
    void resizeContent();
    void initView(std::size_t i, int index);
    void shiftViews(int p);
    void refreshDuringAnim();
    engine::GameObject* templateView() const;
    ScrollRectItem* addView();
    engine::Vec2 targetPosition(int t) const;
    void startAnim(int index, int apartCount, engine::Action<> callback, float animTime, engine::Ease ease,
                   bool unscaled, float tick, int ticks);
    // Ends an animated jump still under way, without its callback, and listens to the view again.
    void stopJump();

    engine::Tween _jump;
    Foundation::TimerEvent _jumpTicks;
    bool _jumping = false;
    int _index = -1;
    std::vector<engine::Ref<ScrollRectItem>> _itemList;
    int _dataCount = 0;
    int _maxCount = 10;
};

}  // namespace UIFramework

RF_NAMED_ENUM(UIFramework::ScrollRectEx::Arrangement, "Horizontal", "Vertical");

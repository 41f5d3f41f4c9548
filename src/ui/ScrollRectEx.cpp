/*
 * Recycles a small pool of views over a long list. UpdateContne empties the pool; SetMaxCount
 * refills it, sizes the content and runs Init, which puts the views on the first cells and hooks
 * OnValueChange to the scroll view. Scrolling then turns the content's position into a first
 * index, and shiftViews moves views that left the window to the cells entering it. _index and
 * _dataCount, the number of cells the content spans, step together as the list scrolls. An
 * animated jump unhooks the listener and lets timer ticks place the views until it ends.
 */
#include "ui/ScrollRectEx.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/scene/World.h"
#include "foundation/Timer.h"

#include <algorithm>
#include <cmath>

namespace UIFramework {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

void ScrollRectEx::describe(engine::Fields<ScrollRectEx>& f) {
    f("_movement", &ScrollRectEx::_movement)("isInitStar", &ScrollRectEx::isInitStar)(
        "cellPadiding", &ScrollRectEx::cellPadiding)("cellWidth", &ScrollRectEx::cellWidth)(
        "cellHeight", &ScrollRectEx::cellHeight)("viewCount", &ScrollRectEx::viewCount)(
        "_content", &ScrollRectEx::_content)("_scrollRect", &ScrollRectEx::_scrollRect);
}

void ScrollRectEx::start() {
    // Without this flag the list stays unfilled until other code gives it a count.
    if (!isInitStar) return;
    SetMaxCount(10);
    Init();
}

engine::GameObject* ScrollRectEx::templateView() const {
    engine::Transform* content = transform().find("Viewport/Content");
    if (!content || content->childCount() == 0) return nullptr;
    return &content->child(0)->gameObject();
}

// While the pool is empty the template itself becomes the first view; after that it is cloned
// beside itself. Returns null when there is no template or the object has no ScrollRectItem, and
// the pool then does not grow.
ScrollRectItem* ScrollRectEx::addView() {
    engine::GameObject* tmpl = templateView();
    if (!tmpl) return nullptr;
    engine::GameObject* view = tmpl;
    if (!_itemList.empty()) {
        view = engine::instantiate(*tmpl, tmpl->transform().parent());
        if (!view) return nullptr;
        view->transform().setLocalScale(Vec3(1));
    }
    view->setActive(true);
    auto* item = view->getComponent<ScrollRectItem>();
    if (item) _itemList.emplace_back(item);
    return item;
}

// Negative counts become 0. The pool only grows here, up to the smaller of viewCount and the
// count: with viewCount 6, a count of 4 needs 4 views and a count of 100 needs 6. Surplus views
// from a longer list stay, which is why UpdateContne clears the pool first.
void ScrollRectEx::SetMaxCount(int value) {
    _maxCount = std::max(0, value);
    const int n = std::min(viewCount, _maxCount);
    for (int i = static_cast<int>(_itemList.size()); i < n; ++i) addView();
    // Without data the template shows nothing rather than a stale row.
    if (_maxCount == 0)
        if (engine::GameObject* tmpl = templateView()) tmpl->setActive(false);
    _dataCount = viewCount;
    resizeContent();
    Init();
}

void ScrollRectEx::SetDataCount(int value) {
    _dataCount = value;
    resizeContent();
}

void ScrollRectEx::resizeContent() {
    RectTransform* c = _content.get();
    if (!c) return;
    const int cells = std::max(0, _dataCount);
    // Clamped so that zero cells give a length of 0, not minus one gap. Six cells of height 100
    // with a padding of 5 give 600 + 25 = 625.
    const int gaps = std::max(0, cells - 1);
    if (_movement == Arrangement::Vertical) {
        c->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                     static_cast<float>(cellHeight * cells + cellPadiding * gaps));
    } else {
        c->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                     static_cast<float>(cellWidth * cells + cellPadiding * gaps));
    }
}

void ScrollRectEx::initView(std::size_t i, int index) {
    ScrollRectItem* item = i < _itemList.size() ? _itemList[i].get() : nullptr;
    if (!item) return;
    item->Init();
    // The scroller has to be set before the index, because SetIndex asks it for the cell's
    // position and would otherwise leave the view where it is.
    item->SetScroller(this);
    item->SetIndex(index);
}

void ScrollRectEx::Init() {
    _index = -1;
    if (RectTransform* c = _content.get()) c->setAnchoredPosition(Vec2(0));
    if (engine::ui::ScrollRect* s = _scrollRect.get()) {
        // Clearing first keeps repeated calls from stacking up handlers, but it also drops
        // listeners that other code added to this scroll view.
        s->onValueChanged.clear();
        s->onValueChanged.add(engine::Action<Vec2>(this, &ScrollRectEx::OnValueChange));
    }
    if (_index != 0) {
        _index = 0;
        for (std::size_t i = 0; i < _itemList.size(); ++i) initView(i, static_cast<int>(i));
    }
}

void ScrollRectEx::UpdateContne(int count) {
    engine::World* world = engine::World::current();
    // Starts at 1 because entry 0 is the template, which must survive to be cloned again. Once the
    // list is cleared, addView adopts it as the first view.
    for (std::size_t i = 1; i < _itemList.size(); ++i)
        if (ScrollRectItem* item = _itemList[i].get(); item && world) world->destroy(&item->gameObject());
    _itemList.clear();
    if (count > 0)
        if (engine::GameObject* tmpl = templateView()) tmpl->setActive(true);
    SetMaxCount(count);
}

// Cells run downwards, so y falls: with height 100 and padding 5, cell 3 lies at y = -315.
Vec3 ScrollRectEx::GetPosition(int i) const {
    if (_movement == Arrangement::Vertical)
        return {0.0f, static_cast<float>(-i * (cellHeight + cellPadiding)), 0.0f};
    return {static_cast<float>(i * (cellWidth + cellPadiding)), 0.0f, 0.0f};
}

// The content moves against the scroll direction, so vertical uses y as it is and horizontal
// divides by a negative step. With a step of 105, y = 250 gives 2. Flooring matters before the
// start: y = -10 gives -1, which callers reject, where truncation would give 0.
int ScrollRectEx::GetPosIndex() const {
    const RectTransform* c = _content.get();
    if (!c) return 0;
    if (_movement == Arrangement::Vertical)
        return static_cast<int>(
            std::floor(c->anchoredPosition().y / static_cast<float>(cellHeight + cellPadiding)));
    return static_cast<int>(
        std::floor(c->anchoredPosition().x / -static_cast<float>(cellWidth + cellPadiding)));
}

ScrollRectItem* ScrollRectEx::GetScrollItemByIndex(int index) const {
    for (const auto& r : _itemList)
        if (ScrollRectItem* item = r.get(); item && item->Index() == index) return item;
    return nullptr;
}

void ScrollRectEx::InitAllItem() {
    for (const auto& r : _itemList)
        if (ScrollRectItem* item = r.get()) item->Init();
}

void ScrollRectEx::UpdateItem() {
    for (const auto& r : _itemList)
        if (ScrollRectItem* item = r.get()) item->CreateItem();
}

// Moves each view outside the window p to p + viewCount - 1 by one pool length, which keeps the
// indices distinct. With p 3 and viewCount 6, a view at 2 goes to 8 and one at 9 goes to 3. A view
// further off than one pool length needs more than one call.
void ScrollRectEx::shiftViews(int p) {
    for (std::size_t k = _itemList.size(); k-- > 0;) {
        ScrollRectItem* item = _itemList[k].get();
        if (!item) continue;
        const int idx = item->Index();
        if (idx < p) {
            item->SetIndex(idx + viewCount);
        } else if (idx >= p + viewCount) {
            item->SetIndex(idx - viewCount);
        }
    }
}

void ScrollRectEx::OnValueChange(Vec2) {
    const int p = GetPosIndex();
    // Ignores windows that would run past the last item or begin before the first, as happens when
    // the content is dragged beyond its ends, and moves within the same cell.
    if (p + viewCount > _maxCount || p == _index || p < 0) return;
    if (p > _index) {
        if (_dataCount >= _maxCount) return;
        // The content grows and _index advances by one cell a call, while shiftViews below works
        // with the full p.
        _dataCount += 1;
        resizeContent();
        _index += 1;
    } else {
        _dataCount -= 1;
        resizeContent();
        _index -= 1;
    }
    shiftViews(p);
}

// Gives the anchored position that brings cell t to the start of the viewport, held back so that
// the content's end does not pass the viewport's end. It reads the content's size, so
// resizeContent must run first. With ten cells of 100, padding 5 and a viewport of 400, the
// content is 1045 long; cell 8 would need 840 but gets 1045 - 400 = 645.
Vec2 ScrollRectEx::targetPosition(int t) const {
    Vec3 q = GetPosition(t);
    const RectTransform* c = _content.get();
    const RectTransform* view = _scrollRect ? _scrollRect->viewport() : nullptr;
    if (c && view) {
        const Vec2 v = view->size();
        const Vec2 size = c->size();
        if (_movement == Arrangement::Vertical) {
            if (size.y <= v.y - q.y) q.y = v.y - size.y;
        } else if (size.x <= q.x + v.x) {
            q.x = size.x - v.x;
        }
    }
    return {-q.x, -q.y};
}

void ScrollRectEx::SetToIndex(int index, int apartCount) {
    // A jump still moving the content would carry it away from the index asked for now.
    stopJump();
    const int t = index - apartCount;
    // Keeps the whole pool on existing items. With 20 items, viewCount 6 and t 18, the window
    // starts at 14 and the views show 14 to 19. The position below is still computed from t, and
    // targetPosition does the clamping there.
    int first = t + viewCount < _maxCount ? t : _maxCount - viewCount;
    // A list shorter than its pool, or an index before the start, starts at the first cell.
    first = std::max(0, first);
    _dataCount = viewCount + first;
    resizeContent();
    for (std::size_t i = 0; i < _itemList.size(); ++i)
        if (ScrollRectItem* item = _itemList[i].get()) item->SetIndex(first + static_cast<int>(i));
    if (RectTransform* c = _content.get()) c->setAnchoredPosition(targetPosition(std::max(0, t)));
    _index = first;
}

// Makes the same checks as OnValueChange but moves only the views. _dataCount and the content's
// size were set for the target when the jump began, and stepping them here would resize the
// content under the running tween.
void ScrollRectEx::refreshDuringAnim() {
    const int p = GetPosIndex();
    if (p + viewCount > _maxCount || p == _index || p < 0) return;
    shiftViews(p);
}

void ScrollRectEx::startAnim(int index, int apartCount, engine::Action<> callback, float animTime,
                             engine::Ease ease, bool unscaled, float tick, int ticks) {
    stopJump();
    const int t = index - apartCount;
    int first = t;
    if (t + viewCount >= _maxCount) {
        first = _maxCount - viewCount;
        _dataCount = _maxCount;
    } else {
        _dataCount = t + viewCount;
    }
    first = std::max(0, first);
    resizeContent();
    for (std::size_t i = 0; i < _itemList.size(); ++i)
        if (ScrollRectItem* item = _itemList[i].get()) item->SetIndex(first + static_cast<int>(i));
    const Vec2 target = targetPosition(std::max(0, t));
    // With the listener gone, the tween's own movement cannot make OnValueChange resize the
    // content. The completion handler and stopJump hook it up again.
    if (engine::ui::ScrollRect* s = _scrollRect.get()) s->onValueChanged.clear();
    _jumpTicks = Foundation::Timer::Register(
        tick, ticks,
        Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) { refreshDuringAnim(); }));
    _jumpTicks.AddTo(&gameObject());
    RectTransform* c = _content.get();
    if (!c) return;
    _jumping = true;
    // Held as a Ref and tested in both delegates, so a content object destroyed during the jump is
    // not touched.
    engine::Ref<RectTransform> content(c);
    auto tween = engine::Tweens::to(
        engine::Delegate<Vec2()>(*c, [content] { return content ? content->anchoredPosition() : Vec2(0); }),
        engine::Action<Vec2>(*c,
                             [content](Vec2 v) {
                                 if (content) content->setAnchoredPosition(v);
                             }),
        target, animTime);
    tween.setTarget(*c).setEase(ease).setIgnoreTimeScale(unscaled);
    tween.onComplete(engine::Action<>(*this, [this, callback, first] {
        _jumping = false;
        callback();
        // Brings _index into line with the _dataCount chosen at the start, before OnValueChange
        // compares the two.
        _index = first;
        // A tick taken just before the tween's last step leaves the views one window behind.
        const int p = GetPosIndex();
        if (p >= 0 && p + viewCount <= _maxCount) shiftViews(p);
        OnValueChange(_content ? _content->anchoredPosition() : Vec2(0));
        if (engine::ui::ScrollRect* s = _scrollRect.get())
            s->onValueChanged.add(engine::Action<Vec2>(this, &ScrollRectEx::OnValueChange));
    }));
    _jump = tween;
}

void ScrollRectEx::stopJump() {
    // Does nothing when no jump is running, so both kinds of jump can call it first.
    if (!_jumping) return;
    _jumping = false;
    _jump.kill();
    if (auto* timers = Foundation::Timer::Instance(); timers && _jumpTicks) timers->DestroyTimer(_jumpTicks);
    _jumpTicks = {};
    if (engine::ui::ScrollRect* s = _scrollRect.get()) {
        s->onValueChanged.clear();
        s->onValueChanged.add(engine::Action<Vec2>(this, &ScrollRectEx::OnValueChange));
    }
}

void ScrollRectEx::SetIndexAnim(int index, int apartCount, engine::Action<> callback, float animTime,
                                engine::Ease ease) {
    // The added tick makes up for the truncation: 0.51 / 0.05 is cut to 10, and 11 ticks last
    // until 0.55, past the tween's end. This tween ignores the time scale.
    startAnim(index, apartCount, std::move(callback), animTime, ease, true, 0.05f,
              static_cast<int>(animTime / 0.05f) + 1);
}

void ScrollRectEx::SetIndexAnim(int index, engine::Action<> callback) {
    // Sixteen ticks of 0.1 reach 1.6, just beyond the 1.5 tween.
    startAnim(index, 0, std::move(callback), 1.5f, engine::Ease::OutQuad, false, 0.1f, 16);
}

// With repeat set, a full pool is only initialised again and no view is added; otherwise a view is
// added whatever viewCount says.
void ScrollRectEx::AddItem(bool repeat) {
    const auto initFrom = [this] {
        // _index is -1 until Init has run, and cast unclamped it would become a huge position and
        // skip the loop.
        for (std::size_t i = static_cast<std::size_t>(std::max(0, _index)); i < _itemList.size(); ++i)
            initView(i, static_cast<int>(i));
    };
    if (repeat && static_cast<int>(_itemList.size()) >= viewCount) {
        initFrom();
        return;
    }
    if (_itemList.empty()) {
        addView();
    } else if (engine::GameObject* tmpl = templateView()) {
        engine::GameObject* view = engine::instantiate(*tmpl, tmpl->transform().parent());
        if (view) {
            view->transform().setLocalScale(Vec3(1));
            if (auto* item = view->getComponent<ScrollRectItem>()) _itemList.emplace_back(item);
        }
    }
    initFrom();
    if (repeat) return;
    RectTransform* c = _content.get();
    auto* fitter = c ? c->gameObject().getComponent<engine::ui::ContentSizeFitter>() : nullptr;
    if (!fitter) return;
    fitter->setEnabled(false);
    // The fitter may be destroyed during the 0.05 delay, so the callback tests this Ref before
    // switching it on again.
    engine::Ref<engine::ui::ContentSizeFitter> ref(fitter);
    engine::Tweens::delayedCall(0.05f, engine::Action<>(*this, [ref] {
                                    if (ref) ref->setEnabled(true);
                                }));
}

}  // namespace UIFramework

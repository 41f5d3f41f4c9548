/*
 * Keeps the anchor fields and the local position of a UI rectangle in agreement, in both
 * directions. Setters change fields and call refreshTree, which places this rectangle and then its
 * descendants. A move from outside arrives in onTransformChanged, which rewrites the anchored
 * position instead. g_applying tells the two apart, and the record left by apply (parent, fields,
 * position, size) shows what has changed since the last placement.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine::ui {

namespace {
// While above 0, moves of local positions come from the anchors, not from callers.
int g_applying = 0;

// A counter rather than a flag, because guards nest: refreshTree runs under one while apply opens
// another, and the inner one must not end the outer.
struct Applying {
    Applying() { ++g_applying; }
    ~Applying() { --g_applying; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
};

bool near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}
}  // namespace

// Moves the origin to the middle of the screen: on an 800 by 600 screen, (400, 300) becomes (0,
// 0).
Vec3 screenToUiWorld(Vec2 screen) {
    return Vec3(screen - Screen::size() * 0.5f, 0);
}
Vec2 uiWorldToScreen(Vec3 world) {
    return Vec2(world) + Screen::size() * 0.5f;
}

void RectTransform::describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin_)("anchorMax", &RectTransform::anchorMax_)(
        "anchoredPosition", &RectTransform::anchoredPosition_)("sizeDelta", &RectTransform::sizeDelta_)(
        "pivot", &RectTransform::pivot_);
}

RectTransform* RectTransform::parentRectTransform() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::parentRect() const {
    if (auto* p = parentRectTransform()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // Anchors 0 and 1 in a parent 300 wide with a sizeDelta of -20 give a width of 280.
    const Vec2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + anchor * pr.size();
}

void RectTransform::apply() {
    const Vec2 want = anchorReference() + anchoredPosition_;
    const Vec2 size = rect().size();
    // The first placement has no earlier size to compare with, so listeners are not told of it.
    const bool resized = placed_ && !near(size, placedSize_);
    lastParent_ = parent();
    placed_ = true;
    // The record is written before the position is set and listeners are called, so code they
    // trigger compares against this placement and not the one before.
    seen_ = fields();
    placedAt_ = want;
    placedSize_ = size;
    if (!near(Vec2(localPosition()), want)) {
        Applying guard;
        setLocalPosition(Vec3(want, localPosition().z));
    }
    if (resized)
        for (RectSizeListener* l : gameObject().getComponents<RectSizeListener>())
            l->onRectTransformDimensionsChange();
}

void RectTransform::refreshTree() {
    // Parent before children, because each child's rectangle is derived from its parent's.
    apply();
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->refreshTree();
}

void RectTransform::changed() {
    refreshTree();
}

void RectTransform::awake() {
    refreshTree();
}

void RectTransform::onTransformChanged() {
    if (g_applying > 0) return;
    // This test has to come before the ones below: fields just read would otherwise have their
    // anchored position overwritten from a stale local position.
    if (!placed_ || seen_ != fields()) {
        // The first placement, and fields just read, come from the anchors.
        Applying guard;
        refreshTree();
        return;
    }
    const Vec2 ref = anchorReference();
    const Vec2 local(localPosition());
    if (parent() != lastParent_ && near(local, placedAt_)) {
        // A new parent with the local place untouched: the rectangle keeps its anchoring
        // and is placed in the new parent's rectangle.
        Applying guard;
        refreshTree();
        return;
    }
    // A caller moved the object, or gave it a new parent keeping its place in the world:
    // the anchored position follows, so that the local position is kept.
    if (parent() != lastParent_ || !near(local, ref + anchoredPosition_)) {
        anchoredPosition_ = local - ref;
        lastParent_ = parent();
        seen_ = fields();
        placedAt_ = local;
        Applying guard;
        for (Transform* c : children())
            if (auto* r = dynamic_cast<RectTransform*>(c)) r->refreshTree();
    }
}

void RectTransform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    changed();
}
void RectTransform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    changed();
}
void RectTransform::setAnchors(Vec2 lo, Vec2 hi) {
    anchorMin_ = lo;
    anchorMax_ = hi;
    changed();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    changed();
}
void RectTransform::setSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    changed();
}
void RectTransform::setPivot(Vec2 v) {
    pivot_ = v;
    changed();
}

void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    // Moves the lower left edges and leaves offsetMax where it was: the size loses delta, and the
    // anchored position gains the share above the pivot. With pivot 0.5 and delta 10, the size
    // drops by 10 and the position rises by 5.
    anchoredPosition_ += delta * (Vec2(1) - pivot_);
    changed();
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    changed();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float span = (anchorMax_[i] - anchorMin_[i]) * parentRect().size()[i];
    // Takes off what the anchors already span: a size of 200 with anchors spanning 300 stores
    // -100.
    sizeDelta_[i] = size - span;
    changed();
}

std::array<Vec3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    auto c = localCorners();
    const Mat4& m = localToWorld();
    for (auto& p : c) p = Vec3(m * Vec4(p, 1));
    return c;
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    // Intersect the line through the screen point along z with the rectangle's plane.
    const Mat4& m = localToWorld();
    const Vec3 origin = screenToUiWorld(screen);
    const Vec3 n = glm::normalize(Vec3(m[2]));
    const Vec3 p0(m[3]);
    const float denom = n.z;
    Vec3 hit = origin;
    // Seen edge on, the plane has no single crossing with the line, and dividing by a denominator
    // near 0 would blow up, so the point keeps z 0.
    if (std::abs(denom) > 1e-6f) hit.z = origin.z + glm::dot(p0 - origin, n) / denom;
    return Vec2(inverseTransformPoint(hit));
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    return rect().contains(screenToLocal(screen));
}

}  // namespace engine::ui

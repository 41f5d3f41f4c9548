/*
 * Turns a sprite and a few shape settings into the mesh and the hit test of a graphic. The
 * override sprite, when set, takes the place of the plain one for texture, sizes, borders and
 * alpha alike, because they all ask for the active sprite. Setters that shape the mesh only mark
 * it out of date; it is filled later by one of the simple, sliced, filled or radial builders,
 * which work in the rectangle that remains after the aspect is kept. The hit test goes the
 * opposite way, from a local point back to a place in the sprite.
 */
#include "engine/canvas/Image.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

void Image::describe(Fields<Image>& f) {
    f("sprite", &Image::spritePath_)("imageType", &Image::type_)("fillMethod", &Image::fillMethod_)(
        "fillAmount", &Image::fillAmount_)("fillOrigin", &Image::fillOrigin_)(
        "fillClockwise", &Image::fillClockwise_)("fillCenter", &Image::fillCenter_)(
        "preserveAspect", &Image::preserveAspect_)("border", &Image::border_)(
        "pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_)("alphaHitTestMinimumThreshold",
                                                                     &Image::alphaThreshold_);
}

// A sprite set from code before this runs has already raised the flag, so the path from the
// content does not load over it.
void Image::awake() {
    if (!loaded_ && !spritePath_.empty()) setSprite(spritePath_);
}

// The path is kept and the flag raised even when loading fails; the image is then left without a
// sprite and a warning is logged. An empty path clears the sprite silently.
void Image::setSprite(const std::string& path) {
    spritePath_ = path;
    loaded_ = true;
    std::shared_ptr<Sprite> s;
    if (!path.empty()) {
        if (auto* rt = Runtime::tryGet()) s = Sprite::load(rt->assets(), path);
        if (!s) Log::warning("image '{}' has no sprite '{}'", gameObject().name(), path);
    }
    sprite_ = std::move(s);
    setVerticesDirty();
}

// Takes the path from the sprite, so path and sprite stay in step; null clears both.
void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spritePath_ = sprite_ ? sprite_->path() : std::string();
    loaded_ = true;
    setVerticesDirty();
}

const std::shared_ptr<Sprite>& Image::sprite() const {
    return sprite_;
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> sprite) {
    override_ = std::move(sprite);
    setVerticesDirty();
}

const std::shared_ptr<Sprite>& Image::activeSprite() const {
    return override_ ? override_ : sprite_;
}

void Image::setType(Type t) {
    type_ = t;
    setVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    setVerticesDirty();
}
// Clamps before comparing, so setting 1.5 on a full image changes nothing and costs no rebuild.
void Image::setFillAmount(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    setVerticesDirty();
}
void Image::setFillOrigin(int o) {
    fillOrigin_ = o;
    setVerticesDirty();
}
void Image::setPreserveAspect(bool v) {
    preserveAspect_ = v;
    setVerticesDirty();
}
void Image::setBorder(Vec4 b) {
    border_ = b;
    setVerticesDirty();
}

// One component other than zero is enough to replace the sprite's border as a whole: (5, 0, 0, 0)
// gives a left border and no others.
Vec4 Image::border() const {
    if (border_ != Vec4(0)) return border_;
    const auto& s = activeSprite();
    return s ? s->border() : Vec4(0);
}

UiTexture* Image::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture().get() : nullptr;
}

// The sprite's address serves as the key, so showing another sprite object changes it.
unsigned long Image::meshKey() const {
    return reinterpret_cast<std::uintptr_t>(activeSprite().get());
}

float Image::preferredWidth() const {
    const auto& s = activeSprite();
    return s ? s->size().x : 0;
}
float Image::preferredHeight() const {
    const auto& s = activeSprite();
    return s ? s->size().y : 0;
}

void Image::setNativeSize() {
    const auto& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->size().x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->size().y);
}

// Shrinks the rectangle along one axis to the sprite's ratio, leaving the spare room split by the
// pivot. Sliced images skip this, as they are meant to stretch.
Rect Image::drawRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const auto& s = activeSprite();
    if (preserveAspect_ && s && type_ != Type::Sliced && s->size().x > 0 && s->size().y > 0 && r.width > 0 &&
        r.height > 0) {
        const float spriteRatio = s->size().x / s->size().y;
        const float rectRatio = r.width / r.height;
        const Vec2 pivot = rt->pivot();
        // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so the height
        // becomes 50; with pivot y 0.5 the bottom moves up by 25.
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

void Image::populateMesh(VertexHelper& vh) {
    const Rect r = drawRect();
    switch (type_) {
        case Type::Simple:
            simple(vh, r);
            break;
        case Type::Sliced:
            sliced(vh, r);
            break;
        case Type::Filled:
            filled(vh, r);
            break;
    }
}

void Image::simple(VertexHelper& vh, Rect r) const {
    const auto& s = activeSprite();
    vh.addRect(r.min(), r.max(), s ? s->uvAt({0, 0}) : Vec2(0), s ? s->uvAt({1, 1}) : Vec2(1), color_);
}

// Builds up to nine quads from a grid of four lines per axis. Without a sprite or a border there
// is nothing to keep unstretched, so one quad does.
void Image::sliced(VertexHelper& vh, Rect r) const {
    const auto& s = activeSprite();
    const Vec4 b = border();
    if (!s || b == Vec4(0)) {
        simple(vh, r);
        return;
    }
    const float ppu = pixelsPerUnitMultiplier_ > 0 ? pixelsPerUnitMultiplier_ : 1;
    Vec4 e = b / ppu;  // border in rectangle units
    // Borders wider than the rectangle shrink together so the corners still meet.
    const float sx = e.x + e.z > r.width && e.x + e.z > 0 ? r.width / (e.x + e.z) : 1;
    // Bottom and top borders of 30 each in a height of 40 give 40 / 60, so both become 20 and the
    // middle row has no height left.
    const float sy = e.y + e.w > r.height && e.y + e.w > 0 ? r.height / (e.y + e.w) : 1;
    e.x *= sx;
    e.z *= sx;
    e.y *= sy;
    e.w *= sy;
    const Vec2 sz = s->size();
    const float xs[4] = {r.x, r.x + e.x, r.x + r.width - e.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + e.y, r.y + r.height - e.w, r.y + r.height};
    // Texture lines use the border in sprite pixels, before scaling or shrinking, so a corner
    // shows its full artwork at whatever size it is drawn. A border of 10 on a 50 pixel sprite
    // puts the lines at 0.2 and 0.8.
    const float us[4] = {0, b.x / sz.x, 1 - b.z / sz.x, 1};
    const float vs[4] = {0, b.y / sz.y, 1 - b.w / sz.y, 1};
    for (int yi = 0; yi < 3; ++yi) {
        for (int xi = 0; xi < 3; ++xi) {
            if (!fillCenter_ && xi == 1 && yi == 1) continue;
            // Leaves out quads without area, such as the column of a border that is zero.
            if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
            vh.addRect({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, s->uvAt({us[xi], vs[yi]}),
                       s->uvAt({us[xi + 1], vs[yi + 1]}), color_);
        }
    }
}

void Image::filled(VertexHelper& vh, Rect r) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        radial(vh, r);
        return;
    }
    const auto& s = activeSprite();
    Vec2 lo(0), hi(1);
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Origin 1 fills from the far edge: an amount of 0.3 covers 0.7 to 1. Other values fill from
    // the near edge, 0 to 0.3.
    if (fillOrigin_ == 1) {
        lo[axis] = 1 - fillAmount_;
    } else {
        hi[axis] = fillAmount_;
    }
    // Position and texture are cut at the same fractions, so the picture is uncovered rather than
    // squeezed.
    const Vec2 plo = r.min() + lo * r.size();
    const Vec2 phi = r.min() + hi * r.size();
    vh.addRect(plo, phi, s ? s->uvAt(lo) : lo, s ? s->uvAt(hi) : hi, color_);
}

// Builds a fan of triangles around the centre, through the points where the sweep meets the
// border. Angles are measured in the unit square and stretched with the rectangle afterwards, so
// the corners lie at the same fractions of a turn whatever its shape.
void Image::radial(VertexHelper& vh, Rect r) const {
    const auto& s = activeSprite();
    // Angles in fractions of a turn, counter-clockwise from the right, as the origin gives.
    static constexpr float kOriginTurn[4] = {0.75f, 0.0f, 0.25f, 0.5f};
    const float start = kOriginTurn[std::clamp(fillOrigin_, 0, 3)];
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float amount = std::min(fillAmount_, 1.0f);
    // The point of the unit square's boundary (centre 0.5) in the direction of `turn`.
    auto edgePoint = [](float turn) {
        const float a = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 d(std::cos(a), std::sin(a));
        // Dividing by the larger component pushes the direction out to the square's side: at 1/8
        // of a turn both are about 0.707, which gives the corner (1, 1).
        const float m = std::max(std::abs(d.x), std::abs(d.y));
        return Vec2(0.5f) + d * (0.5f / m);
    };
    std::vector<Vec2> ring{edgePoint(start)};
    // Corners lie at 1/8, 3/8, 5/8, 7/8 of a turn; add those the sweep passes, in its order.
    std::vector<float> passed;
    for (int i = 0; i < 4; ++i) {
        // How far along the sweep the corner lies, wrapped into 0 to 1. Clockwise from 0.75, the
        // corner at 0.625 lies at 0.125 and the one at 0.875 wraps from -0.125 to 0.875.
        float along = (0.125f + 0.25f * static_cast<float>(i) - start) * dir;
        along -= std::floor(along);
        if (along > 0 && along < amount) passed.push_back(along);
    }
    // Corners are found in counter-clockwise order from a fixed one, but the ring has to follow
    // the sweep or the triangles would overlap.
    std::sort(passed.begin(), passed.end());
    for (float along : passed) ring.push_back(edgePoint(start + dir * along));
    ring.push_back(edgePoint(start + dir * amount));
    const auto centre = vh.addVert(Vec3(r.center(), 0), color_, s ? s->uvAt({0.5f, 0.5f}) : Vec2(0.5f));
    std::uint32_t prev = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 f = ring[i];
        const auto v = vh.addVert(Vec3(r.min() + f * r.size(), 0), color_, s ? s->uvAt(f) : f);
        // The first point only starts the ring; each later one closes a triangle with the point
        // before it.
        if (i > 0) vh.addTriangle(centre, prev, v);
        prev = v;
    }
}

bool Image::spriteFraction(Vec2 local, Vec2& out) const {
    const Rect r = drawRect();
    if (r.width <= 0 || r.height <= 0 || !r.contains(local)) return false;
    Vec2 f = (local - r.min()) / r.size();
    if (type_ == Type::Sliced) {
        // Map the stretched middle back onto the sprite's middle.
        const auto& s = activeSprite();
        const Vec4 b = border() / (pixelsPerUnitMultiplier_ > 0 ? pixelsPerUnitMultiplier_ : 1);
        const Vec2 sz = s ? s->size() : Vec2(1);
        const Vec2 p = local - r.min();
        // Undoes the slicing along one axis: near and far borders are measured from their own
        // edges, the middle in proportion. With multiplier 1, borders of 10, a 50 pixel sprite and
        // a width of 210, the point 105 gives (10 + 0.5 * 30) / 50 = 0.5, and 205 gives 45 / 50 =
        // 0.9.
        auto map = [](float v, float size, float lo, float hi, float spriteSize, float blo, float bhi) {
            if (v < lo) return v / spriteSize;
            if (v > size - hi) return (spriteSize - (size - v)) / spriteSize;
            const float mid = size - lo - hi;
            return (blo + (mid > 0 ? (v - lo) / mid : 0) * (spriteSize - blo - bhi)) / spriteSize;
        };
        f = {map(p.x, r.width, b.x, b.z, sz.x, b.x, b.z), map(p.y, r.height, b.y, b.w, sz.y, b.y, b.w)};
    }
    out = f;
    return true;
}

// Without a threshold or a sprite the whole rectangle is hit. With both, the margin left by
// keeping the aspect misses, as do pixels whose alpha is below the threshold.
bool Image::raycastHit(Vec2 local) const {
    if (alphaThreshold_ <= 0) return true;
    const auto& s = activeSprite();
    if (!s) return true;
    Vec2 f;
    if (!spriteFraction(local, f)) return false;
    return s->alphaAt(f) >= alphaThreshold_;
}

}  // namespace engine::ui

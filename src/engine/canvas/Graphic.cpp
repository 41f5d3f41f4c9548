/*
 * Keeps a graphic's cached mesh and, apart from it, a tint that can fade. mesh builds again only
 * when setColor has marked it dirty or when the rect or meshKey differs from the last build, then
 * passes the result through the object's mesh modifiers. crossFadeColor starts a fade that update
 * advances through tint_, leaving dirty_ alone.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::ui {

// An unknown shader name gives null rather than a default material.
std::shared_ptr<UiMaterial> UiMaterial::create(std::string_view shaderName) {
    UiMaterial m;
    m.shaderName = std::string(shaderName);
    if (shaderName == "UI/Default") {
        m.shader = Shader::Default;
    } else if (shaderName == "UI/UIGrey") {
        m.shader = Shader::Grey;
    } else {
        return nullptr;
    }
    return std::make_shared<UiMaterial>(std::move(m));
}

void Graphic::describe(Fields<Graphic>& f) {
    f("color", &Graphic::color_)("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    if (duration <= 0) {
        tint_ = target;
        fadeDuration_ = 0;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeRealTime_ = ignoreTimeScale;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // During a fade its end colour is the base, so red, green and blue still arrive there instead
    // of stopping half way.
    Color target = fadeDuration_ > 0 ? fadeTo_ : tint_;
    target.w = alpha;
    crossFadeColor(target, duration, ignoreTimeScale);
}

void Graphic::update() {
    if (fadeDuration_ <= 0) return;
    fadeTime_ += fadeRealTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = std::clamp(fadeTime_ / fadeDuration_, 0.0f, 1.0f);
    tint_ = glm::mix(fadeFrom_, fadeTo_, t);
    // A zero duration marks the fade as over. After 0.25 s of a 0.5 s fade t is 0.5; at 1 the tint
    // equals fadeTo_.
    if (t >= 1) fadeDuration_ = 0;
}

const VertexHelper& Graphic::mesh() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const unsigned long key = meshKey();
    if (dirty_ || !(r == lastRect_) || key != lastKey_) {
        // Cleared before the build, so a change made during it leads to another build.
        dirty_ = false;
        lastRect_ = r;
        lastKey_ = key;
        mesh_.clear();
        populateMesh(mesh_);
        for (const auto& c : gameObject().components())
            if (auto* m = dynamic_cast<IMeshModifier*>(c.get()); m && c->enabled() && !c->destroying())
                m->modifyMesh(mesh_);
    }
    return mesh_;
}

void Graphic::populateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    vh.addRect(r.min(), r.max(), Vec2(0), Vec2(1), color_);
}

bool Graphic::raycastHit(Vec2) const {
    return true;
}

}  // namespace engine::ui

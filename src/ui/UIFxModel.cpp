/*
 * Runs two kinds of pooled effect, each started by Init with a list of std::any values read by
 * position. UIFxEffectModel measures its particle systems, plays them and counts down in update;
 * UIMoneyFxModel places a text with an optional icon and lets a tween sequence fade it. Both
 * finish by returning their game object through ResourceManager, if there is one.
 */
#include "ui/UIFxModel.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "foundation/ResourceManager.h"

#include <algorithm>
#include <string>

namespace TarnFramework {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

namespace {
// The pointer form of any_cast gives null instead of throwing when the type differs. The match is
// exact: an int 2 where a float is read counts as missing.
template <class T>
const T* arg(const std::vector<std::any>& args, std::size_t i) {
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}
RectTransform* rectArg(const std::vector<std::any>& args, std::size_t i) {
    if (auto* r = arg<RectTransform*>(args, i)) return *r;
    if (auto* r = arg<engine::Ref<RectTransform>>(args, i)) return r->get();
    return nullptr;
}
void returnToPool(engine::GameObject& go) {
    if (ResourceManager* rm = ResourceManager::Instance()) rm->ReturnObjectToPool(&go);
}
}  // namespace

void UIFxEffectModel::awake() {
    _rectTrans = dynamic_cast<RectTransform*>(&transform());
    InitData();
}

// Runs from awake and again from Init, but a filled _particles ends it at once, so the systems are
// measured only once.
void UIFxEffectModel::InitData() {
    if (!_particles.empty()) return;
    _maxt = 0;
    for (engine::ParticleSystem* p : gameObject().getComponentsInChildren<engine::ParticleSystem>()) {
        _particles.emplace_back(p);
        const float delay = p->startDelay;
        const float lifetime = p->startLifetime.max;
        const bool emits = p->rateOverTime > 0;
        // An emitting system can release a particle at the very end of its duration, so the
        // lifetime is added. With delay 0.5, duration 2 and lifetime 1 that gives 3.5; without
        // emission over time it is 0.5 + 2 = 2.5.
        const float run = emits ? delay + p->duration + lifetime : delay + std::max(p->duration, lifetime);
        _maxt = std::max(_maxt, run);
    }
}

void UIFxEffectModel::Init(const std::vector<std::any>& args) {
    _parent = rectArg(args, 0);
    if (auto* a = arg<engine::Action<>>(args, 1)) _callback = *a;
    _isLoop = arg<bool>(args, 2) ? *arg<bool>(args, 2) : false;
    const float time = arg<float>(args, 3) ? *arg<float>(args, 3) : -1.0f;
    if (RectTransform* parent = _parent.get()) {
        transform().setParent(parent, false);
        transform().setLocalPosition(Vec3(0));
        transform().setLocalScale(Vec3(1));
    }
    if (RectTransform* r = _rectTrans.get()) {
        // Anchors at 0 and 1 with zero offsets stretch the effect over its whole parent.
        r->setAnchors(Vec2(0), Vec2(1));
        r->setAnchoredPosition(Vec2(0));
        r->setOffsetMin(Vec2(0));
        r->setOffsetMax(Vec2(0));
        r->setLocalScale(Vec3(1));
    }
    InitData();
    // Exactly -1, also the default, means the measured time. Other negative values become 0, and
    // at 0 update does not count down, so the effect then lasts until Stop is called.
    _t = time == -1.0f ? _maxt : std::max(0.0f, time);
    Play();
}

void UIFxEffectModel::Play() {
    for (const auto& r : _particles)
        if (engine::ParticleSystem* p = r.get()) {
            // Stopped first so that a system still running from an earlier use starts over.
            p->stop(true);
            p->play();
        }
}

void UIFxEffectModel::update() {
    if (_isLoop || _t <= 0) return;
    _t -= engine::Time::deltaTime();
    if (_t < 0) Stop();
}

void UIFxEffectModel::Stop() {
    // Moved out and emptied before the call, so one callback runs at most once, even if it leads
    // back into Stop.
    engine::Action<> cb = std::move(_callback);
    _callback = {};
    cb();
    returnToPool(gameObject());
}

void UIMoneyFxModel::awake() {
    _rectTrans = dynamic_cast<RectTransform*>(&transform());
    if (engine::Transform* t = transform().find("txt")) {
        _txt = t->gameObject().getComponent<engine::ui::Text>();
        _txtRectTrans = dynamic_cast<RectTransform*>(t);
        if (engine::Transform* i = t->find("icon")) _icon = i->gameObject().getComponent<engine::ui::Image>();
    }
    // Remembered before any run, as the x position Init puts the text back to.
    if (_txtRectTrans) _offsetX = _txtRectTrans->anchoredPosition().x;
}

void UIMoneyFxModel::Init(const std::vector<std::any>& args) {
    _isRuning = true;
    _parent = rectArg(args, 0);
    if (auto* p = arg<Vec3>(args, 1)) _woldPos = *p;
    RectTransform* parent = _parent.get();
    if (parent) transform().setParent(parent, true);
    if (RectTransform* r = _rectTrans.get()) {
        // The world position goes through screen space into the parent's local space; without a
        // parent its x and y are used directly.
        const Vec2 local =
            parent ? parent->screenToLocal(engine::ui::uiWorldToScreen(_woldPos)) : Vec2(_woldPos);
        // Starts 30 units above the point: local (100, 50) becomes (100, 80).
        r->setAnchoredPosition(local + Vec2(0, 30));
        const Vec3 lp = r->localPosition();
        r->setLocalPosition(Vec3(lp.x, lp.y, 0));
        r->setLocalScale(Vec3(1));
    }
    engine::ui::Text* txt = _txt.get();
    if (txt) {
        // A string literal put into a std::any is stored as const char*, so both types are tried.
        // With neither, the text stays as it was.
        if (auto* s = arg<std::string>(args, 2)) {
            txt->setText(*s);
        } else if (auto* c = arg<const char*>(args, 2)) {
            txt->setText(*c);
        }
    }
    if (engine::ui::Image* icon = _icon.get()) {
        const auto* sprite = arg<std::shared_ptr<engine::ui::Sprite>>(args, 3);
        // Without a fourth entry, or with one that is no sprite, no icon shows.
        if (sprite && *sprite) {
            icon->setSprite(*sprite);
            icon->setNativeSize();
            icon->setEnabled(true);
        } else {
            icon->setSprite(std::shared_ptr<engine::ui::Sprite>());
            icon->setEnabled(false);
        }
    }
    if (RectTransform* t = _txtRectTrans.get()) {
        t->setLocalScale(Vec3(1));
        // The sequence below moves the text up to local y 50, so a reused object has to start from
        // 0 again.
        t->setAnchoredPosition(Vec2(_offsetX, 0));
        const Vec3 lp = t->localPosition();
        t->setLocalPosition(Vec3(lp.x, lp.y, 0));
    }
    gameObject().setActive(true);
    if (!txt || !_txtRectTrans) return;
    // The tween functions hold a Ref instead of the raw pointer, so they do nothing harmful if the
    // text goes away: reading gives 0 and writing is skipped.
    engine::Ref<engine::ui::Text> ref(txt);
    const auto alpha = engine::Delegate<float()>(*txt, [ref] { return ref ? ref->color().w : 0.0f; });
    const auto setAlpha = engine::Action<float>(*txt, [ref](float a) {
        if (!ref) return;
        engine::Color c = ref->color();
        c.w = a;
        ref->setColor(c);
    });
    // Fades in over 0.1 seconds, then fades out while rising over 0.5, since join runs beside the
    // last appended tween. After 0.6 seconds in all the object goes back to the pool.
    auto seq = engine::Tweens::sequence();
    seq.append(engine::Tweens::to(alpha, setAlpha, 1, 0.1f).setEase(engine::Ease::Linear).setTarget(*txt));
    seq.append(engine::Tweens::to(alpha, setAlpha, 0, 0.5f).setEase(engine::Ease::Linear).setTarget(*txt));
    seq.join(engine::Tweens::localMoveY(*_txtRectTrans, 50, 0.5f).setEase(engine::Ease::Linear));
    seq.setTarget(*this);
    seq.onComplete(engine::Action<>(*this, [this] {
        _isRuning = false;
        returnToPool(gameObject());
    }));
}

}  // namespace TarnFramework

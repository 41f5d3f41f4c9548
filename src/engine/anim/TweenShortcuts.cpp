// The shortcuts of the tween system: what a tween moves, and how.
#include "engine/anim/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using detail::TweenPlug;

// A value read and written through delegates.
template <class T>
class ValuePlug final : public TweenPlug {
public:
    // The end value stays in param_ until begin() decides whether it is a goal or an offset,
    // because the flags for that can still change on the handle before the tween starts.
    ValuePlug(Delegate<T()> get, Action<T> set, T end)
        : get_(std::move(get)), set_(std::move(set)), param_(end) {}
    // Both delegates must live: a value that can be read but not written, or the reverse, cannot
    // be tweened.
    bool alive() const override { return get_.alive() && set_.alive(); }
    // The start is read here and not in the constructor, so a delayed tween leaves from the value
    // as it stands when the delay ends. With a current value of 2 and a parameter of 5, a plain
    // tween runs 2 to 5, a relative one 2 to 7, and `from` swaps the two ends, giving 5 to 2 or 7
    // to 2.
    void begin(bool relative, bool from) override {
        const T now = get_();
        start_ = now;
        end_ = relative ? now + param_ : param_;
        if (from) std::swap(start_, end_);
    }
    void apply(float eased, int loop, bool incremental) override {
        const T delta = end_ - start_;
        // Each incremental loop starts where the previous one ended. From 0 to 10, loop 2 at eased
        // 0.5 gives a base of 20 and a value of 25. The eased value is not clamped, so an
        // overshooting ease passes the end.
        const T base = incremental ? start_ + delta * static_cast<float>(loop) : start_;
        set_(base + delta * eased);
    }

private:
    Delegate<T()> get_;
    Action<T> set_;
    T param_, start_{}, end_{};
};

// Turns a Transform in one of two ways. Full mode blends Euler angles, so a turn of more than half
// a circle is really travelled; Shortest blends quaternions and takes the nearer way round. The
// plug keeps a raw pointer and does not override alive(), so the Transform has to exist whenever
// begin() or apply() runs.
class RotatePlug final : public TweenPlug {
public:
    RotatePlug(Transform& t, bool local, Vec3 end, RotateMode mode)
        : t_(&t), local_(local), param_(end), mode_(mode) {}
    void begin(bool relative, bool from) override {
        startQ_ = local_ ? t_->localRotation() : t_->rotation();
        startE_ = eulerFromQuat(startQ_);
        // In Full mode a relative end is the sum of angles, component by component, and it is
        // never reduced to an equivalent smaller turn.
        endE_ = relative ? startE_ + param_ : param_;
        if (mode_ == RotateMode::Shortest) {
            // Here a relative end multiplies on the right, so the added turn is about the axes of
            // the starting orientation. That can differ from adding angles as Full mode does.
            endQ_ = relative ? startQ_ * quatFromEuler(param_) : quatFromEuler(param_);
            if (from) std::swap(startQ_, endQ_);
        }
        // The Euler pair is swapped apart from the quaternion pair, because apply() reads just the
        // pair that belongs to its mode.
        if (from) std::swap(startE_, endE_);
    }
    void apply(float eased, int loop, bool incremental) override {
        Quat q;
        if (mode_ == RotateMode::Full) {
            const Vec3 delta = endE_ - startE_;
            const Vec3 base = incremental ? startE_ + delta * static_cast<float>(loop) : startE_;
            q = quatFromEuler(base + delta * eased);
        } else {
            Quat a = startQ_;
            if (incremental && loop > 0) {
                // `step` is the turn that carries the start onto the end. Applied once per
                // finished loop, it gives the orientation at which this loop begins; for loop 2
                // that is step * step * start.
                const Quat step = endQ_ * glm::inverse(startQ_);
                for (int i = 0; i < loop; ++i) a = step * a;
            }
            // The end of an incremental loop is one more step beyond its own beginning, so in loop
            // 0 it equals endQ_ again.
            const Quat b = incremental ? (endQ_ * glm::inverse(startQ_)) * a : endQ_;
            q = glm::slerp(a, b, eased);
        }
        // The same space must be used here as in begin(), or the tween would jump on its first
        // frame.
        if (local_) {
            t_->setLocalRotation(q);
        } else {
            t_->setRotation(q);
        }
    }

private:
    Transform* t_;
    bool local_;
    Vec3 param_;
    RotateMode mode_;
    Quat startQ_{1, 0, 0, 0}, endQ_{1, 0, 0, 0};
    Vec3 startE_{0}, endE_{0};
};

// Moves a Transform's local position along a polyline that begin() samples once. Progress is
// turned into distance along that line, so speed depends on the ease and not on how far apart the
// points lie.
class PathPlug final : public TweenPlug {
public:
    // A resolution below 1 would leave the sampling loop empty and reduce a curve to its last
    // point.
    PathPlug(Transform& t, std::vector<Vec3> points, PathType type, int resolution)
        : t_(&t), points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {}
    void begin(bool relative, bool from) override {
        const Vec3 start = t_->localPosition();
        // The current position is the first point of the way, so the list is never empty and the
        // motion begins without a jump.
        std::vector<Vec3> way{start};
        // Relative points are all measured from the start, not from the point before. From x = 1,
        // offsets 1 and 2 give the way 1, 2, 3.
        for (const Vec3& p : points_) way.push_back(relative ? start + p : p);
        // Reversing the whole way makes a `from` path begin at the last point given and end at the
        // present position.
        if (from) std::reverse(way.begin(), way.end());
        samples_.clear();
        // Two points or fewer have no bend to smooth, so they are used directly.
        if (type_ == PathType::Linear || way.size() < 3) {
            samples_ = way;
        } else {
            // Samples a Catmull-Rom curve between each pair of neighbours. The first and last
            // points stand in for their missing outer neighbours. Four points at resolution 10
            // give 3 * 10 + 1 = 31 samples.
            for (std::size_t i = 0; i + 1 < way.size(); ++i) {
                const Vec3 p0 = way[i == 0 ? 0 : i - 1];
                const Vec3 p1 = way[i];
                const Vec3 p2 = way[i + 1];
                const Vec3 p3 = way[std::min(i + 2, way.size() - 1)];
                // k stops before s reaches 1, since the next segment supplies that joint as its
                // own first sample; the last point is added after the loops.
                for (int k = 0; k < resolution_; ++k) {
                    const float s = static_cast<float>(k) / static_cast<float>(resolution_);
                    const float s2 = s * s;
                    const float s3 = s2 * s;
                    // At s = 0 this yields p1 and at s = 1 it would yield p2, so the curve passes
                    // through the given points.
                    samples_.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * s +
                                               (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                                               (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3));
                }
            }
            samples_.push_back(way.back());
        }
        // lengths_[i] is the distance travelled up to samples_[i]. The two vectors have equal size
        // and at() indexes them together.
        lengths_.assign(1, 0.0f);
        for (std::size_t i = 1; i < samples_.size(); ++i)
            lengths_.push_back(lengths_.back() + glm::length(samples_[i] - samples_[i - 1]));
    }
    void apply(float eased, int loop, bool incremental) override {
        // The samples are empty until begin() has run, and front() and back() need at least one.
        if (samples_.empty()) return;
        Vec3 offset{0};
        // An incremental loop shifts the whole path by the vector from its first to its last
        // sample, so a closed path adds no shift.
        if (incremental) offset = (samples_.back() - samples_.front()) * static_cast<float>(loop);
        t_->setLocalPosition(at(eased) + offset);
    }

private:
    Vec3 at(float e) const {
        // A single sample or a path of no length has no segment to measure along.
        if (samples_.size() == 1 || lengths_.back() <= 0) return samples_.front();
        // With lengths 0, 2, 6 and e = 0.5, d is 3. The search stops at segment 2, which is 4
        // long, and f = (3 - 2) / 4 = 0.25.
        const float d = e * lengths_.back();
        // Outside 0..1 (overshooting eases) the first or last segment goes on straight.
        std::size_t i = 1;
        while (i + 1 < lengths_.size() && lengths_[i] < d) ++i;
        const float seg = lengths_[i] - lengths_[i - 1];
        // Repeated points make a segment of length 0; taking its end avoids a division by zero.
        const float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 1.0f;
        return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
    }
    Transform* t_;
    std::vector<Vec3> points_;
    PathType type_;
    int resolution_;
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;
};

enum class Channel { Position, Scale, Rotation };

// Rotation is read as Euler angles so that punches and shakes can add a Vec3 offset to any channel
// alike.
Vec3 readChannel(const Transform& t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t.localPosition();
        case Channel::Scale:
            return t.localScale();
        case Channel::Rotation:
            return t.localEulerAngles();
    }
    // Reached only with a value outside the enumerators.
    return Vec3{0};
}

void writeChannel(Transform& t, Channel c, Vec3 v) {
    switch (c) {
        case Channel::Position:
            t.setLocalPosition(v);
            break;
        case Channel::Scale:
            t.setLocalScale(v);
            break;
        case Channel::Rotation:
            t.setLocalEulerAngles(v);
            break;
    }
}

// A swing about the start that dies away and ends where it began.
class PunchPlug final : public TweenPlug {
public:
    // At least one half wave is needed for any swing, and elasticity is limited to a share of the
    // opposite swing from none to full.
    PunchPlug(Transform& t, Channel c, Vec3 punch, int vibrato, float elasticity)
        : t_(&t),
          c_(c),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    // Both flags are ignored, since the motion has no separate end. The base is read once, and
    // apply() adds to it instead of to the current value, so offsets do not pile up.
    void begin(bool, bool) override { base_ = readChannel(*t_, c_); }
    void apply(float e, int, bool) override {
        // Outside the open range 0..1 the base itself is written, which also keeps an overshooting
        // ease from swinging on past the end.
        if (e >= 1 || e <= 0) {
            writeChannel(*t_, c_, base_);
            return;
        }
        // vibrato counts half waves. With vibrato 2 and e = 0.25 the wave is 1 and the offset 0.75
        // of the punch. At e = 0.75 the wave is -1, so an elasticity of 0.5 gives -0.5 * 0.25 =
        // -0.125 of it.
        float wave = std::sin(e * std::numbers::pi_v<float> * static_cast<float>(vibrato_));
        if (wave < 0) wave *= elasticity_;
        writeChannel(*t_, c_, base_ + punch_ * (wave * (1 - e)));
    }

private:
    Transform* t_;
    Channel c_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 base_{0};
};

// Shakes a channel through random offsets drawn once in begin(). As apply() depends only on e,
// further loops and backward seeks replay the same shake.
class ShakePlug final : public TweenPlug {
public:
    // vibrato is the number of jolts per second: 0.5 seconds at 10 give 5 intervals. The minimum
    // of 2 leaves at least one random offset between the zero ends.
    ShakePlug(Transform& t, Channel c, Vec3 strength, float duration, int vibrato)
        : t_(&t),
          c_(c),
          strength_(strength),
          count_(std::max(
              2, static_cast<int>(std::lround(duration * static_cast<float>(std::max(1, vibrato)))))) {}
    void begin(bool, bool) override {
        base_ = readChannel(*t_, c_);
        // The list opens and closes with zero, so the shake leaves from the base and returns to
        // it. A count of 5 makes six entries, four of them random.
        jolts_.assign(1, Vec3{0});
        for (int i = 1; i < count_; ++i) {
            // The strength falls evenly: with a count of 5 the random entries are scaled by 0.8,
            // 0.6, 0.4 and 0.2.
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(count_);
            const Vec3 r{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
            jolts_.push_back(strength_ * r * fade);
        }
        jolts_.push_back(Vec3{0});
    }
    void apply(float e, int, bool) override {
        const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jolts_.size() - 1);
        // At e = 1 with six entries x is 5; the limit keeps i at 4, so i + 1 stays inside the list
        // and f = 1 picks the closing zero.
        const auto i = std::min(static_cast<std::size_t>(x), jolts_.size() - 2);
        const float f = x - static_cast<float>(i);
        writeChannel(*t_, c_, base_ + jolts_[i] + (jolts_[i + 1] - jolts_[i]) * f);
    }

private:
    Transform* t_;
    Channel c_;
    Vec3 strength_;
    int count_;
    Vec3 base_{0};
    std::vector<Vec3> jolts_;
};

// Sets no target: a tween made through Tweens::to() depends on its delegates alone until the
// caller names one.
template <class T>
Tween valueTween(Delegate<T()> get, Action<T> set, T end, float duration) {
    return Tweens::get().create(std::make_unique<ValuePlug<T>>(std::move(get), std::move(set), end),
                                duration);
}

// The plug must already point at the same Transform. Setting the target here is what lets
// killTarget() find the tween.
Tween onTransform(Transform& t, std::unique_ptr<TweenPlug> plug, float duration) {
    Tween tw = Tweens::get().create(std::move(plug), duration);
    tw.setTarget(t);
    return tw;
}

// T has to be spelled out by callers that pass lambdas, because a lambda converts to a function
// pointer but takes no part in deducing T.
template <class T>
Tween transformValue(Transform& t, T end, float duration, T (*get)(const Transform&),
                     void (*set)(Transform&, T)) {
    // The delegates capture a plain pointer and know nothing of the object's lifetime, so the
    // target set below is what ties the tween to it.
    Transform* p = &t;
    Tween tw = valueTween<T>([p, get] { return get(*p); }, [p, set](T v) { set(*p, v); }, end, duration);
    tw.setTarget(t);
    return tw;
}

// The interfaces have no common base with Component, so the object behind them is found by a cross
// cast. Component is tried first because its setTarget() overload also keeps a reference that
// names the owner of callbacks. An object that is neither gets no target.
template <class I>
Tween onInterface(I& target, Tween tw) {
    if (const auto* c = dynamic_cast<const Component*>(&target)) {
        tw.setTarget(*c);
    } else if (const auto* tr = dynamic_cast<const Trackable*>(&target)) {
        tw.setTarget(*tr);
    }
    return tw;
}

}  // namespace

Tween Tweens::to(Delegate<float()> g, Action<float> s, float end, float d) {
    return valueTween(std::move(g), std::move(s), end, d);
}
Tween Tweens::to(Delegate<Vec2()> g, Action<Vec2> s, Vec2 end, float d) {
    return valueTween(std::move(g), std::move(s), end, d);
}
Tween Tweens::to(Delegate<Vec3()> g, Action<Vec3> s, Vec3 end, float d) {
    return valueTween(std::move(g), std::move(s), end, d);
}
Tween Tweens::to(Delegate<Vec4()> g, Action<Vec4> s, Vec4 end, float d) {
    return valueTween(std::move(g), std::move(s), end, d);
}

Tween Tweens::move(Transform& t, Vec3 end, float duration) {
    return transformValue<Vec3>(
        t, end, duration, [](const Transform& x) { return x.position(); },
        [](Transform& x, Vec3 v) { x.setPosition(v); });
}
Tween Tweens::moveX(Transform& t, float end, float duration) {
    return transformValue<float>(
        t, end, duration, [](const Transform& x) { return x.position().x; },
        [](Transform& x, float v) {
            // The other axes are read at the moment of writing, so moveX and moveY can run on one
            // Transform together without undoing each other.
            x.setPosition({v, x.position().y, x.position().z});
        });
}
Tween Tweens::moveY(Transform& t, float end, float duration) {
    return transformValue<float>(
        t, end, duration, [](const Transform& x) { return x.position().y; },
        [](Transform& x, float v) {
            x.setPosition({x.position().x, v, x.position().z});
        });
}
Tween Tweens::localMove(Transform& t, Vec3 end, float duration) {
    return transformValue<Vec3>(
        t, end, duration, [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}
Tween Tweens::localMoveX(Transform& t, float end, float duration) {
    return transformValue<float>(
        t, end, duration, [](const Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            x.setLocalPosition({v, x.localPosition().y, x.localPosition().z});
        });
}
Tween Tweens::localMoveY(Transform& t, float end, float duration) {
    return transformValue<float>(
        t, end, duration, [](const Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            x.setLocalPosition({x.localPosition().x, v, x.localPosition().z});
        });
}
Tween Tweens::scale(Transform& t, Vec3 end, float duration) {
    return transformValue<Vec3>(
        t, end, duration, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}
// One number scales all axes alike: 2 becomes (2, 2, 2).
Tween Tweens::scale(Transform& t, float end, float duration) {
    return scale(t, Vec3{end}, duration);
}

// `false` selects world rotation, for reading the start as well as for writing.
Tween Tweens::rotate(Transform& t, Vec3 end, float duration, RotateMode mode) {
    return onTransform(t, std::make_unique<RotatePlug>(t, false, end, mode), duration);
}
Tween Tweens::localRotate(Transform& t, Vec3 end, float duration, RotateMode mode) {
    return onTransform(t, std::make_unique<RotatePlug>(t, true, end, mode), duration);
}

Tween Tweens::localPath(Transform& t, std::vector<Vec3> points, float duration, PathType type,
                        int resolution) {
    return onTransform(t, std::make_unique<PathPlug>(t, std::move(points), type, resolution), duration);
}

// The punch shapes its own swing and decay over time, so the ease is set to linear; another ease
// would bunch the swings together. A caller can still replace it on the returned handle.
Tween Tweens::punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return onTransform(t, std::make_unique<PunchPlug>(t, Channel::Position, punch, vibrato, elasticity),
                       duration)
        .setEase(Ease::Linear);
}
Tween Tweens::punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return onTransform(t, std::make_unique<PunchPlug>(t, Channel::Scale, punch, vibrato, elasticity),
                       duration)
        .setEase(Ease::Linear);
}
// The punch is added to local Euler angles, not composed as a quaternion.
Tween Tweens::punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return onTransform(t, std::make_unique<PunchPlug>(t, Channel::Rotation, punch, vibrato, elasticity),
                       duration)
        .setEase(Ease::Linear);
}
// The duration goes in twice: the plug derives its number of jolts from it, and the tween its
// length.
Tween Tweens::shakePosition(Transform& t, Vec3 strength, float duration, int vibrato) {
    return onTransform(t, std::make_unique<ShakePlug>(t, Channel::Position, strength, duration, vibrato),
                       duration)
        .setEase(Ease::Linear);
}
Tween Tweens::shakeScale(Transform& t, Vec3 strength, float duration, int vibrato) {
    return onTransform(t, std::make_unique<ShakePlug>(t, Channel::Scale, strength, duration, vibrato),
                       duration)
        .setEase(Ease::Linear);
}

// The lambdas hold a bare interface pointer, so only the target found by onInterface() links the
// tween to the object's life.
Tween Tweens::fade(IFadeable& target, float end, float duration) {
    IFadeable* p = &target;
    return onInterface(target, valueTween<float>([p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); },
                                                 end, duration));
}
Tween Tweens::anchorPos(IAnchored& target, Vec2 end, float duration) {
    IAnchored* p = &target;
    return onInterface(target, valueTween<Vec2>([p] { return p->anchoredPosition(); },
                                                [p](Vec2 v) { p->setAnchoredPosition(v); }, end, duration));
}
Tween Tweens::anchorPosX(IAnchored& target, float end, float duration) {
    IAnchored* p = &target;
    return onInterface(target, valueTween<float>([p] { return p->anchoredPosition().x; },
                                                 [p](float v) {
                                                     // Writes back the current y, so an anchorPosY tween
                                                     // can run alongside.
                                                     p->setAnchoredPosition({v, p->anchoredPosition().y});
                                                 },
                                                 end, duration));
}
Tween Tweens::anchorPosY(IAnchored& target, float end, float duration) {
    IAnchored* p = &target;
    return onInterface(target, valueTween<float>([p] { return p->anchoredPosition().y; },
                                                 [p](float v) {
                                                     p->setAnchoredPosition({p->anchoredPosition().x, v});
                                                 },
                                                 end, duration));
}
// The colour is blended as a Vec4, so its fourth component moves along with the other three.
Tween Tweens::color(IColored& target, Color end, float duration) {
    IColored* p = &target;
    return onInterface(
        target, valueTween<Vec4>([p] { return p->color(); }, [p](Vec4 c) { p->setColor(c); }, end, duration));
}

}  // namespace engine

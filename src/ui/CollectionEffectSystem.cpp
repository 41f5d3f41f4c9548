/*
 * Bursts a set of images out from one point and flies them one after another to a target. Play
 * places the object, cancels what was running, prepares the child images and starts a flight;
 * bursts scatters each image and starts its departure, which leads to arrive and pulseEnd. Every
 * flight carries the value of play_ from its start, and raising play_ makes its pending steps give
 * up. The object ends by going back to the pool.
 */
#include "ui/CollectionEffectSystem.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/ResourceManager.h"
#include "ui/UIServices.h"

#include <fmt/format.h>

namespace TarnFramework {

using engine::Vec3;
using engine::ui::RectTransform;

namespace {
constexpr const char* kSparkle = "Prefabs/Effect/fx_rewardEffect";
}

// Shared by the routines and tween callbacks of one flight, which keep it alive through their
// shared pointers. `i` is the next image to burst.
struct CollectionEffectSystem::Flight {
    unsigned play = 0;
    int i = 0;
    engine::Ref<RectTransform> target;
    engine::Action<> onArrive;
};

void CollectionEffectSystem::describe(engine::Fields<CollectionEffectSystem>& f) {
    f("m_TestMode", &CollectionEffectSystem::m_TestMode)(
        "m_Destination", &CollectionEffectSystem::m_Destination)("m_BaseSprite",
                                                                 &CollectionEffectSystem::m_BaseSprite)(
        "m_PlayOnAwake", &CollectionEffectSystem::m_PlayOnAwake)("m_ExplosionTime",
                                                                 &CollectionEffectSystem::m_ExplosionTime)(
        "m_MoveTime", &CollectionEffectSystem::m_MoveTime)("m_DiffusionRange",
                                                           &CollectionEffectSystem::m_DiffusionRange)(
        "m_ParticlesCount", &CollectionEffectSystem::m_ParticlesCount)(
        "m_ParticlesSize", &CollectionEffectSystem::m_ParticlesSize)(
        "m_ExplosionQueuingTime", &CollectionEffectSystem::m_ExplosionQueuingTime)(
        "m_MoveQueuingTime", &CollectionEffectSystem::m_MoveQueuingTime)(
        "m_IsTargetResponse", &CollectionEffectSystem::m_IsTargetResponse)(
        "m_IsPlayGatherAudio", &CollectionEffectSystem::m_IsPlayGatherAudio)(
        "m_GatherAudioName", &CollectionEffectSystem::m_GatherAudioName);
}

// Without a set destination the images gather at the object itself.
RectTransform* CollectionEffectSystem::Destination() const {
    if (RectTransform* d = m_Destination.get()) return d;
    return dynamic_cast<RectTransform*>(&transform());
}

// Loaded on first use and cached. With no runtime yet the result is empty and the next call tries
// again.
const std::shared_ptr<engine::ui::Sprite>& CollectionEffectSystem::BaseSprite() const {
    if (!sprite_ && !m_BaseSprite.empty())
        if (engine::Runtime* rt = engine::Runtime::tryGet())
            sprite_ = engine::ui::Sprite::load(rt->assets(), m_BaseSprite);
    return sprite_;
}

void CollectionEffectSystem::start() {
    // Play may already have prepared the images; a second Init would hide them in mid-flight.
    if (!initialised_) Init();
}

void CollectionEffectSystem::Play(engine::Transform* parent, Vec3 startP, engine::Action<> callBack,
                                  bool isOtherCamera) {
    if (parent) {
        transform().setParent(parent, true);
        // For another camera startP is a local position under the new parent, otherwise a world
        // position.
        if (isOtherCamera) {
            transform().setLocalPosition(startP);
        } else {
            transform().setPosition(startP);
        }
        transform().setLocalScale(Vec3(1));
    }
    // Drops the callback of an earlier play, which would otherwise run again with this one.
    m_OnPerParticleComplete.clear();
    m_OnPerParticleComplete.add(std::move(callBack));
    // Has to precede MoveTo: the flight copies play_, and a later Reset would make it stale at
    // once.
    Reset();
    Init();
    MoveTo(Destination());
}

void CollectionEffectSystem::Init() {
    initialised_ = true;
    // CreateChild leaves its image active, so each is hidden again until its burst.
    for (int i = 0; i < m_ParticlesCount; ++i) {
        CreateChild(i);
        if (RectTransform* c = GetChild(i)) c->gameObject().setActive(false);
    }
    if (m_PlayOnAwake) MoveTo(Destination());
}

void CollectionEffectSystem::Reset() {
    // Ends the older flights before their tweens are killed and their images are centred and
    // hidden for reuse.
    ++play_;
    for (engine::Transform* c : transform().children()) {
        engine::Tweens::killTarget(*c);
        c->setLocalPosition(Vec3(0));
        c->gameObject().setActive(false);
    }
}

RectTransform* CollectionEffectSystem::GetChild(int index) const {
    // Checked before the cast, as -1 would become a huge unsigned index.
    if (index < 0) return nullptr;
    return dynamic_cast<RectTransform*>(transform().child(static_cast<std::size_t>(index)));
}

// Also run for images kept from an earlier play: an existing child is reused and its settings are
// put back.
void CollectionEffectSystem::CreateChild(int nameIndex) {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt) return;
    RectTransform* child = GetChild(nameIndex);
    if (!child) {
        engine::GameObject* o = rt->world().create(fmt::format("Sub_{0}", nameIndex), &transform(),
                                                   std::make_unique<RectTransform>());
        child = dynamic_cast<RectTransform*>(&o->transform());
    }
    child->setParent(&transform(), true);
    child->gameObject().setActive(true);
    auto* image = child->gameObject().getOrAddComponent<engine::ui::Image>();
    image->setSprite(BaseSprite());
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    // Must stay before the scaling below. It resets the size, so a 100 wide sprite at
    // m_ParticlesSize 0.5 is 50 wide on each play; without it the second play would give 25.
    image->setNativeSize();
    child->setAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
    child->setLocalPosition(Vec3(0));
    child->setLocalScale(Vec3(1));
    child->setSizeDelta(child->sizeDelta() * m_ParticlesSize);
    // The sparkle is added only where none is found, so replays do not pile up effects.
    if (!child->gameObject().getComponentInChildren<engine::ParticleSystem>(true)) {
        if (engine::GameObject* fx = engine::instantiate(kSparkle, child)) {
            fx->transform().setLocalPosition(Vec3(0));
            fx->transform().setLocalScale(Vec3(1));
        }
    }
}

Vec3 CollectionEffectSystem::GetRandomPoint() const {
    const Vec3 r = engine::Random::insideUnitSphere();
    const Vec3 p = transform().position();
    // Scatters in x and y only and keeps z, so the images stay in the object's plane. With a range
    // of 2, a random x of 0.5 shifts the point by 1.
    return {p.x + r.x * m_DiffusionRange, p.y + r.y * m_DiffusionRange, p.z};
}

void CollectionEffectSystem::MoveTo(RectTransform* pos, engine::Action<> OnPerParticleArrive) {
    auto flight = std::make_shared<Flight>();
    // Ties the flight to the current play; each later step compares this value before it acts.
    flight->play = play_;
    flight->target = pos;
    flight->onArrive = std::move(OnPerParticleArrive);
    startRoutine(bursts(flight));
}

engine::Routine CollectionEffectSystem::bursts(std::shared_ptr<Flight> flight) {
    const int count = m_ParticlesCount;
    for (int n = 0; n < count; ++n) {
        co_await engine::WaitSeconds{m_ExplosionQueuingTime};
        // Tested after each wait, as a new play or a return to the pool may have happened
        // meanwhile.
        if (!current(*flight)) co_return;
        const int i = flight->i;
        if (RectTransform* child = GetChild(i)) {
            child->gameObject().setActive(true);
            engine::Tweens::move(*child, GetRandomPoint(), m_ExplosionTime).setIgnoreTimeScale();
        }
        // The wait counts from this image's own burst. With 0.05 between bursts, 0.3 of explosion
        // and 0.1 of move queuing, image 0 leaves at about 0.35 s and image 1 at 0.10 + 0.3 + 0.1
        // = 0.5 s.
        startRoutine(departure(flight, i, m_ExplosionTime + m_MoveQueuingTime * static_cast<float>(i)));
        flight->i += 1;
    }
}

engine::Routine CollectionEffectSystem::departure(std::shared_ptr<Flight> flight, int index, float wait) {
    co_await engine::WaitSeconds{wait};
    if (!current(*flight)) co_return;
    RectTransform* target = flight->target.get();
    // A target destroyed during the wait ends the whole effect, not just this image.
    if (!target) {
        returnToPool();
        co_return;
    }
    RectTransform* child = GetChild(index);
    if (!child) co_return;
    // The target's position is read once here, so an image does not follow a target that moves
    // later.
    engine::Tweens::move(*child, target->position(), m_MoveTime)
        .setIgnoreTimeScale()
        .onComplete(engine::Action<>(*this, [this, flight, index] { arrive(flight, index); }));
}

void CollectionEffectSystem::arrive(const std::shared_ptr<Flight>& flight, int index) {
    // The image may already fly for a later play.
    if (!current(*flight)) return;
    flight->onArrive();
    // The handle is tested again because onArrive has just run and the target may be gone.
    if (RectTransform* target = flight->target.get()) {
        if (m_IsPlayGatherAudio && ruinfield::ui::UIServices::playSingleSound2D)
            ruinfield::ui::UIServices::playSingleSound2D(m_GatherAudioName, false, 1);
        if (m_IsTargetResponse) {
            engine::Tweens::scale(*target, Vec3(1.2f), 0.2f)
                .setIgnoreTimeScale()
                .onComplete(engine::Action<>(*this, [this, flight, index] { pulseEnd(flight, index); }));
        }
    } else {
        returnToPool();
    }
    // The image is hidden on landing while the pulse goes on, since that tween belongs to the
    // target.
    if (RectTransform* child = GetChild(index)) {
        child->gameObject().setActive(false);
        child->setLocalPosition(Vec3(0));
    }
}

void CollectionEffectSystem::pulseEnd(const std::shared_ptr<Flight>& flight, int index) {
    RectTransform* target = flight->target.get();
    if (!target) {
        if (current(*flight)) returnToPool();
        return;
    }
    // The counter shrinks back also after its flight has ended.
    engine::Tweens::scale(*target, Vec3(1), 0.1f)
        .setIgnoreTimeScale()
        .onComplete(engine::Action<>(*this, [this, flight, index] {
            if (!current(*flight)) return;
            // The callback given to Play runs once, after the first image's pulse, about 0.3 s
            // after its landing. The last index returns the object; with a single image both
            // happen here, callback first.
            if (index == 0) m_OnPerParticleComplete();
            if (index == m_ParticlesCount - 1) returnToPool();
        }));
}

bool CollectionEffectSystem::current(const Flight& flight) const {
    return flight.play == play_;
}

void CollectionEffectSystem::returnToPool() {
    // Raised before the object is handed back, so routines and tweens still pending do nothing to
    // it once it is pooled or used again.
    ++play_;
    if (ResourceManager* rm = ResourceManager::Instance()) rm->ReturnObjectToPool(&gameObject());
}

}  // namespace TarnFramework

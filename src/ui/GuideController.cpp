/*
 * Runs a scripted guide that highlights one screen object after another above a mask. Init reads
 * the script, creates the mask and calls Next, which starts a step routine for the current entry.
 * The step waits until its object exists, then lift raises it and hooks its button; the click runs
 * CancelHightLight, which undoes the lift and calls Next again. When the entries run out, Next
 * destroys the mask.
 */
#include "ui/GuideController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace UIFramework {

using engine::ui::RectTransform;

bool GuideController::Init(engine::Transform* parent, int guideId, bool isMain,
                           engine::Transform* InitParent) {
    target = parent;
    _guideId = guideId;
    makeId = isMain ? 0 : guideId;
    _InitParent = InitParent;
    nowIndex = 0;
    guideList.clear();
    if (!ReadGuide()) return false;
    if (!CreateMakeGuide()) return false;
    Next();
    return true;
}

bool GuideController::ReadGuide() {
    engine::Runtime& rt = engine::Runtime::get();
    const std::string path = fileDir + std::to_string(makeId);
    const auto text = rt.assets().loadText(path);
    if (!text) {
        engine::Log::error("guide script {} not found", path);
        return false;
    }
    nameArray.clear();
    // Lines end at a carriage return plus line feed, and blank ones are dropped. After the last
    // line, from passes the text's size and ends the loop.
    for (std::size_t from = 0; from <= text->size();) {
        std::size_t to = text->find("\r\n", from);
        if (to == std::string::npos) to = text->size();
        if (to > from) nameArray.push_back(text->substr(from, to - from));
        from = to + 2;
    }
    for (const std::string& line : nameArray) {
        std::vector<std::string> fields;
        // Splits at each @, keeping empty fields: "Panel/Ok@@Next" gives the path "Panel/Ok", an
        // empty speak and "Next", which serves as both name and nextNameUI.
        for (std::size_t from = 0;;) {
            const std::size_t at = line.find('@', from);
            fields.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        if (fields.size() < 3) {
            engine::Log::error("guide script {}: line \"{}\" has fewer than three fields", path, line);
            // One short line rejects the whole script, so no partly read guide is left behind.
            guideList.clear();
            return false;
        }
        GuideUI g(Find(fields[0]), fields[0]);
        g.speak = fields[1];
        g.name = fields[2];
        g.nextNameUI = fields[2];
        guideList.push_back(std::move(g));
    }
    return true;
}

bool GuideController::CreateMakeGuide() {
    const std::string path = "UI/MakeGuide/MakeUI_" + std::to_string(makeId);
    engine::GameObject* mask = engine::instantiate(path);
    if (!mask) {
        engine::Log::error("guide mask {} not found", path);
        return false;
    }
    maskTra = &mask->transform();
    engine::Transform* parent = _InitParent ? _InitParent.get() : target.get();
    mask->transform().setParent(parent, true);
    if (auto* r = dynamic_cast<RectTransform*>(&mask->transform())) {
        // Zero offsets put the mask's edges on its anchors, so a mask with stretched anchors
        // covers its parent.
        r->setOffsetMin(engine::Vec2(0));
        r->setOffsetMax(engine::Vec2(0));
        r->setAnchoredPosition(engine::Vec2(0));
    }
    mask->transform().setLocalScale(engine::Vec3(1));
    return true;
}

engine::GameObject* GuideController::Find(const std::string& name) const {
    engine::Transform* t = target.get();
    if (!t) return nullptr;
    engine::Transform* found = t->find(name);
    return found ? &found->gameObject() : nullptr;
}

void GuideController::Next() {
    engine::Transform* mask = maskTra.get();
    if (!mask) return;
    if (auto* r = dynamic_cast<RectTransform*>(mask)) r->setAnchoredPosition(engine::Vec2(0));
    if (nowIndex >= static_cast<int>(guideList.size())) {
        engine::Runtime::get().world().destroy(&mask->gameObject());
        maskTra.reset();
        return;
    }
    // The routine gets its index by value, so the increment below does not affect it.
    startRoutine(step(nowIndex));
    ++nowIndex;
}

engine::Routine GuideController::step(int index) {
    // Every step waits its first 0.3 s; an object that was not there when the script was read
    // is looked for again after each wait.
    do {
        co_await engine::WaitSeconds{0.3f};
        // Init may have replaced the list during the wait, so the index is checked again and the
        // entry is fetched only afterwards; a reference held across the wait could dangle.
        if (index >= static_cast<int>(guideList.size())) co_return;
        engine::Log::info("wait");
        GuideUI& g = guideList[static_cast<std::size_t>(index)];
        if (!g.go) g.go = Find(g.hierarchyPath);
    } while (!guideList[static_cast<std::size_t>(index)].go);
    if (engine::Transform* mask = maskTra.get()) {
        if (auto* r = dynamic_cast<RectTransform*>(mask)) r->setAnchoredPosition(engine::Vec2(0));
        mask->setAsLastSibling();
    }
    co_await lift(guideList[static_cast<std::size_t>(index)].go, 0);
}

engine::Routine GuideController::lift(engine::ObjectRef ref, float delay) {
    if (delay > 0) {
        co_await engine::WaitSeconds{delay};
    } else {
        co_await engine::NextFrame{};
    }
    // The object may have been destroyed during the wait, so the reference is resolved only now.
    engine::GameObject* go = ref.get();
    if (!go) co_return;
    // A canvas with its own sorting order takes the object out of sibling order, where the mask,
    // moved last, would cover it. The raycaster lets this separate canvas receive clicks.
    auto* canvas = go->getOrAddComponent<engine::ui::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(15);
    go->getOrAddComponent<engine::ui::GraphicRaycaster>();
    lifted_ = go;
    if (auto* button = go->getComponent<engine::ui::Button>()) {
        // Kept in a member because CancelHightLight needs the same action to unsubscribe. An
        // object without a button gets no hook, so the guide then advances only when
        // CancelHightLight or Next is called from elsewhere.
        liftedClick_ = engine::Action<>(*this, [this, ref] { CancelHightLight(ref.get()); });
        button->onClick.add(liftedClick_);
    }
}

// Highlights an entry without the step's wait or search, so guide.go must already be set; nowIndex
// is unchanged.
void GuideController::ShowHightLight(const GuideUI& guide, bool) {
    if (engine::Transform* mask = maskTra.get()) {
        if (auto* r = dynamic_cast<RectTransform*>(mask)) r->setAnchoredPosition(engine::Vec2(0));
        mask->setAsLastSibling();
    }
    startRoutine(lift(guide.go, 0));
}

void GuideController::CancelHightLight(engine::GameObject* go) {
    if (!go) return;
    engine::World& world = engine::Runtime::get().world();
    // The raycaster works through the canvas, so it is removed first.
    if (auto* r = go->getComponent<engine::ui::GraphicRaycaster>()) world.destroy(r);
    if (auto* c = go->getComponent<engine::ui::Canvas>()) world.destroy(c);
    if (auto* button = go->getComponent<engine::ui::Button>()) button->onClick.remove(liftedClick_);
    if (lifted_.get() == go) lifted_.reset();
    Next();
}

void GuideController::GuideAnalytics(const std::string& guide) {
    engine::Prefs& prefs = engine::Runtime::get().prefs();
    // Only the first call for a key writes; an existing value is kept.
    if (!prefs.hasKey(guide)) prefs.setString(guide, "1");
}

}  // namespace UIFramework

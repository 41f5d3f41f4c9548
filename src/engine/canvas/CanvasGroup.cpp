/*
 * Works out how the groups on an object and its ancestors affect it. Each query walks the
 * hierarchy afresh through forGroups, so nothing is cached and a changed group counts from the
 * next call.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void CanvasGroup::describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha_)("interactable", &CanvasGroup::interactable_)(
        "blocksRaycasts", &CanvasGroup::blocksRaycasts_)("ignoreParentGroups",
                                                         &CanvasGroup::ignoreParentGroups_);
}

namespace {
// Calls `f` on each enabled group from `object` up, until one ignores its parents.
template <class F>
void forGroups(const GameObject& object, F&& f) {
    // A group that ignores its parents still counts itself, as do the others on its object; the
    // walk ends after that object. Disabled groups neither count nor stop it.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::alphaOf(const GameObject& object) {
    float a = 1;
    forGroups(object, [&a](const CanvasGroup& g) {
        // Alpha 0.5 on a parent and 0.8 on the object give 0.4.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool ok = true;
    forGroups(object, [&ok](const CanvasGroup& g) {
        // Plain assignment is enough, since the first refusal ends the walk.
        ok = g.interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool ok = true;
    forGroups(object, [&ok](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace engine::ui

// Fades, locks or lets clicks through a whole branch of the UI at once.
//
// Alphas of nested groups multiply; a group that ignores its parents starts afresh.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine::ui {

class CanvasGroup : public Component {
    RF_COMPONENT(CanvasGroup, Component)
public:
    static void describe(Fields<CanvasGroup>& f);

    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // What the groups on `object` and above it make of it.
    static float alphaOf(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui

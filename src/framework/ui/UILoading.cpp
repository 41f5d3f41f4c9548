/*
 * Fills a view's two control references from its panel after the base class's OnCreate and empties
 * them again in OnDestroy, while a view that has no panel at that point logs an error and leaves
 * both references as they were.
 */
#include "framework/ui/UILoading.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/MethodExtension.h"

namespace TarnFramework {

UILoading::UILoading(int resId, TarnFramework::UILevel uiLevel) : UIBase(resId, uiLevel, UIDepth::Normal) {}

void UILoading::OnCreate() {
    UIBase::OnCreate();
    if (engine::GameObject* p = Panel()) {
        progressText = MethodExtension::GetComponentByPath<engine::ui::Text>(*p, "progress_text");
        background = MethodExtension::GetComponentByPath<engine::ui::RawImage>(*p, "bg");
    } else {
        engine::Log::error("GetComponentByPath not Find GameObject at Path: progress_text");
    }
}

void UILoading::OnDestroy() {
    UIBase::OnDestroy();
    progressText.reset();
    background.reset();
}

}  // namespace TarnFramework

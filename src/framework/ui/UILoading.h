// The sample loading view: it looks up its progress text and background when created.
#pragma once

#include "engine/scene/Handles.h"
#include "framework/ui/UIBase.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace TarnFramework {

class UILoading : public UIBase {
public:
    UILoading(int resId, TarnFramework::UILevel uiLevel);

    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::RawImage> background;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace TarnFramework

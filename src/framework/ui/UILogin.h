// The sample login view: its controls are bound by field injection, and its handlers log.
#pragma once

#include "framework/ui/AutoInject.h"
#include "framework/ui/UIBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TarnFramework {

class UILogin : public UIBase {
public:
    UILogin(int resId, TarnFramework::UILevel uiLevel);

    // Where the sample video lives; the OK button logs it with the time of the click.
    static constexpr const char* kSampleVideoAddress = "https://media.example.org/samples/intro.mp4";

    static std::vector<std::vector<AutoInjectAttribute>> InjectFields();

    engine::Ref<engine::ui::Button> cancelBtn;
    engine::Ref<engine::ui::Button> okBtn;
    engine::Ref<engine::ui::Image> logo;
    engine::Ref<engine::ui::Text> userNameText;
    engine::ObjectRef centerObj;

    void Open() override { UIBase::Open(); }
    void Close() override { UIBase::Close(); }
    void OnShow(bool isShow) override { UIBase::OnShow(isShow); }
    void Create() override { UIBase::Create(); }
    void OnCreate() override;
    void Destroy() override { UIBase::Destroy(); }
    void OnDestroy() override { UIBase::OnDestroy(); }
    void UpdateUI(const EventData* data) override { UIBase::UpdateUI(data); }
    void onClick(const std::string& name) override;
    void onEditEnd(const std::string& name, const std::string& text) override;
};

}  // namespace TarnFramework

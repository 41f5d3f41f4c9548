/*
 * Binds a login view's controls from a table of names and members once its base class has run
 * OnCreate, then reacts to clicks and finished edits by comparing the control's name and writing
 * to the log.
 */
#include "framework/ui/UILogin.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"

#include <fmt/chrono.h>

#include <ctime>

namespace TarnFramework {

UILogin::UILogin(int resId, TarnFramework::UILevel uiLevel) : UIBase(resId, uiLevel, UIDepth::Normal) {}

// The text makes the tie, not the member's name: "usernameDes" fills userNameText. Each entry sits
// in an inner list of its own.
std::vector<std::vector<AutoInjectAttribute>> UILogin::InjectFields() {
    return {
        {AutoInjectAttribute::Field("cancelBtn", &UILogin::cancelBtn)},
        {AutoInjectAttribute::Field("okBtn", &UILogin::okBtn)},
        {AutoInjectAttribute::Field("logo", &UILogin::logo)},
        {AutoInjectAttribute::Field("usernameDes", &UILogin::userNameText)},
        {AutoInjectAttribute::Field("center", &UILogin::centerObj)},
    };
}

void UILogin::OnCreate() {
    UIBase::OnCreate();
    AutoInject::Inject(Panel(), this);
    // The view's own onClick does the OK button's work, through its listener.
    CommonHelper::AddBtnMsg(CommonUtil::FindChildByPath(Panel(), "bottom/okBtn"),
                            CommonHelper::ButtonCallback([](engine::GameObject*) {}));
}

void UILogin::onClick(const std::string& name) {
    if (name == "okBtn") {
        engine::Log::warning("点击了OK按钮！");
        const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::now());
        std::tm local{};
        // localtime_r writes into the local struct, where localtime would use storage shared by
        // its callers. The format pads each part, so a click at 9:07:03 local time ends the line
        // with 09:07:03.
        localtime_r(&now, &local);
        engine::Log::warning("-------------->视频网络资源地址{}?{:%Y/%m/%d %H:%M:%S}", kSampleVideoAddress,
                             local);
    } else if (name == "bg") {
        engine::Log::warning("点击了bg按钮");
    }
}

void UILogin::onEditEnd(const std::string& name, const std::string& text) {
    if (name == "usernameInput") engine::Log::warning("输入用户名：{}", text);
}

}  // namespace TarnFramework

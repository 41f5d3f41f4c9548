// The full-screen page shown while a scene loads: the stage scene on the way to the lobby, or
// a city building's scene on the way to the build page. One class, two layouts: the start-up
// one eases a progress bar after the load; the mode-change one waits at least the tuning
// record's minimum time.
#pragma once

#include "engine/canvas/Slider.h"
#include "engine/scene/Handles.h"
#include "engine/scene/SceneManager.h"
#include "ui/MyText.h"
#include "ui/UIPage.h"

#include <any>
#include <memory>

namespace Ruinfield {

class UILoadingPage : public UIFramework::UIPage {
    RF_COMPONENT(UILoadingPage, UIFramework::UIPage)
public:
    static void describe(engine::Fields<UILoadingPage>& f);

    // No argument loads the current stage's scene; any argument, the selected building's.
    void InitPage(const std::any& args) override;

    void UpdateBg();
    void UpdateProgressSlider();
    engine::Routine LoadScene();
    void InitNetWork();
    void OnLoadingEnd();

    engine::Ref<engine::ui::Slider> _processSlider;
    engine::Ref<UIFramework::MyText> _descText;
    bool _isStartLoading = false;
    engine::ObjectRef _loadStageGo;
    engine::ObjectRef _loadBuildGo;

    bool LoadEnded() const { return _loadEnd; }
    float CurrentProcess() const { return _currentProcess; }
    bool LoadsStageScene() const { return _loadStageScene; }

private:
    void step();
    void OpenBuildingPage();
    bool loadDone() const;

    bool _loadEnd = false;
    float _currentProcess = 0;
    float _targetProcess = 0;
    bool _loadStageScene = true;
    float _startLoadinTime = 0;
    float _minLoadingTime = 0;
    bool _firstFrame = false;
    std::shared_ptr<engine::SceneLoad> _load;
};

}  // namespace Ruinfield

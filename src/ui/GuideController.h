// A script-driven tutorial highlight: a mask over the interface, and one object at a time
// lifted above it until its button is pressed.
//
// The script "GuideFile/Guide<n>" has a line per step: "path below the target@text@name".
// The mask is the template "UI/MakeGuide/MakeUI_<n>"; n is 0 for the main guide.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace UIFramework {

// One step of a guide.
struct GuideUI {
    GuideUI() = default;
    GuideUI(engine::GameObject* g, std::string path) : go(g), hierarchyPath(std::move(path)) {}
    engine::ObjectRef go;
    std::string hierarchyPath;
    std::string speak;
    std::string name;
    std::string nextNameUI;
    static void describe(engine::Fields<GuideUI>& f) {
        f("go", &GuideUI::go)("hierarchyPath", &GuideUI::hierarchyPath)("speak", &GuideUI::speak)(
            "name", &GuideUI::name)("nextNameUI", &GuideUI::nextNameUI);
    }
};

// A list of steps kept on an object while a guide is written.
class MakeGuide : public engine::Component {
    RF_COMPONENT(MakeGuide, engine::Component)
public:
    static void describe(engine::Fields<MakeGuide>& f) { f("guideList", &MakeGuide::guideList); }
    std::vector<GuideUI> guideList;
};

class GuideController : public MonoSingleton<GuideController> {
    RF_COMPONENT(GuideController, MonoSingleton<GuideController>)
public:
    // False, with the reason on the log, when the script or the mask cannot be read.
    bool Init(engine::Transform* parent, int guideId, bool isMain, engine::Transform* InitParent);
    bool ReadGuide();
    bool CreateMakeGuide();
    void Next();
    void ShowHightLight(const GuideUI& guide, bool checkIsClone);
    void CancelHightLight(engine::GameObject* go);
    engine::GameObject* Find(const std::string& name) const;
    void GuideAnalytics(const std::string& guide);

    const std::vector<GuideUI>& Steps() const { return guideList; }
    engine::GameObject* Mask() const { return maskTra ? &maskTra->gameObject() : nullptr; }
    int NowIndex() const { return nowIndex; }
    engine::GameObject* Lifted() const { return lifted_.get(); }

    const std::string fileDir = "GuideFile/Guide";

private:
    engine::Routine step(int index);
    engine::Routine lift(engine::ObjectRef go, float delay);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> maskTra;
    int nowIndex = 0;
    std::vector<std::string> nameArray;
    std::vector<GuideUI> guideList;
    int _guideId = 0;
    int makeId = 0;
    engine::Ref<engine::Transform> _InitParent;
    engine::ObjectRef lifted_;
    engine::Action<> liftedClick_;
};

}  // namespace UIFramework

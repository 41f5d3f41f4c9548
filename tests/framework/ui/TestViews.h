// Views over existing panels for the tests, recording what reaches their handlers.
#pragma once

#include "framework/ui/UIBase.h"

#include <string>
#include <vector>

namespace frameworktest {

class TestView : public TarnFramework::UIBase {
public:
    explicit TestView(TarnFramework::UIDepth depth = TarnFramework::UIDepth::Normal) : UIBase(depth) {}
    void Bind(engine::GameObject* panel, TarnFramework::UILevel level = TarnFramework::UILevel::Level2) {
        CreateWithGO(panel, level);
    }
    void onClick(const std::string& name) override { clicks.push_back(Name + ":" + name); }
    void OnCreate() override { ++created; }
    void OnDestroy() override { ++destroyed; }
    std::vector<std::string> clicks;
    int created = 0, destroyed = 0;
};

}  // namespace frameworktest

// The game's screens over the game's own content: a runtime with every type the screens use,
// the real tables and language texts, a player in a data folder of its own, the desktop SDK
// (which answers an advertisement half a second after it is asked) and a lobby-less page that
// hosts the windows under test.
#pragma once

#include "../game/GameFixture.h"

#include "engine/scene/GameObject.h"
#include "ui/UIPage.h"

#include <gtest/gtest.h>

#include <string>

namespace screens_test {

// Stands for the in-game page where windows open.
class HostPage : public UIFramework::UIPage {
    RF_COMPONENT(HostPage, UIFramework::UIPage)
public:
    void InitPage(const std::any&) override {}
};

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    void frame(double dt = 1.0 / 30);
    // Frames of a tenth of a second for `seconds`.
    void wait(double seconds);
    void pressKey(const std::string& key);
    // Taps the centre of an element through the event system.
    void tap(engine::GameObject* o);
    HostPage* host() const { return host_; }

    std::filesystem::path data_;
    std::unique_ptr<engine::Runtime> rt_;
    double clock_ = 0;
    HostPage* host_ = nullptr;
};

}  // namespace screens_test

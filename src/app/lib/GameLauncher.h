// The one component of the first scene: sets the process up, initialises every manager and
// controller in their fixed order, opens the start-up loading page, and from then on stays
// across scene loads to handle the back key, pausing and quitting.
#pragma once

#include "app/lib/ConfigStep.h"
#include "engine/scene/ComponentType.h"

#include <optional>

namespace ruinfield {

class GameLauncher : public engine::Component {
    RF_COMPONENT(GameLauncher, engine::Component)
public:
    static void describe(engine::Fields<GameLauncher>&) {}
    // Two back presses closer than this, in real seconds, quit.
    static constexpr float kQuitPressWindow = 0.7f;

    // The required table or first screen that stopped the launch step, if one did.
    static const std::optional<ConfigError>& LaunchError();

protected:
    void awake() override;
    void update() override;
    void onApplicationPause(bool pause) override;
    void onApplicationQuit() override;

private:
    bool InitConfig();
    void InitCtrl();
    void StartGame();
    void Quit();

    // Real time of the last back press; none yet, so a first press in the first moments does not quit.
    float _escTime = -1e9f;
    bool _launched = false;
};

}  // namespace ruinfield

// A rebuildable city building of build mode. Incomplete, it shows the cubes placed so far; while
// the build page's button is held and it is the selected building, it places cubes bottom up,
// one building piece each, more per step the longer the button is held. The last cube swaps in
// the finished model and opens the completion window; the next building then drops its blocks
// (streets, trees, props) into place one group after another.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "foundation/UpdateManager.h"
#include "game/config/ConstantConfig.h"
#include "gameplay/build/BuildingAnimGroup.h"
#include "gameplay/build/VoxelCubeCreater.h"

#include <memory>
#include <vector>

namespace Ruinfield {

class VoxelBuilding : public engine::Component {
    RF_COMPONENT(VoxelBuilding, engine::Component)
public:
    static void describe(engine::Fields<VoxelBuilding>& f);

    int Id() const { return _buildingId; }
    engine::Vec3 CenterPos() const;

    // Decides the start state: complete, armed (the selected building) or waiting.
    void Init();
    void RegisterBuildEvent();
    void UnRegisterBuildEvent();
    // Prepares the cubes and shows those placed earlier, without animation.
    void InitApartModel();
    void HideAllBlock();
    void StartBlockAnim();
    void StopBlockAnim();
    // Every cube at once; a viewing aid that the game does not call.
    void ShowAll();

    void OnStartBuild(const BaseEventArgs& args);
    void OnEndBuild(const BaseEventArgs& args);
    void OnBuldingUnlock(const BaseEventArgs& args);
    void OnPlayBlockAnim(const BaseEventArgs& args);

    void StartBuild();
    void StopBuild();
    // One step of the held button.
    void Build();

    int CurrentIndex() const { return _currentIndex; }
    int MaxIndex() const { return _maxIndex; }
    int CurrentBuildCount() const { return _currentBuildCount; }
    bool InBuilding() const { return _inBulding; }
    bool InBlockAnim() const { return _inBlockAnim; }
    bool Stepping() const { return static_cast<bool>(_buildUpdater); }
    bool InAudio() const { return _inAudio; }
    bool InShake() const { return _inShake; }
    bool ListensToBuild() const { return _hasRegisterEvent; }
    VoxelCubeCreater* Creater() const { return _creater.get(); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void StepFrame();
    void BlockAnimFrame();
    void PlayBuildPiececAnim();
    void PlayBuildAudio();
    void StopBuildAudio();
    void StartShake();
    void CompleteBuilding();
    void SetModels(bool complete);

    engine::Ref<VoxelCubeCreater> _creater;
    int _buildingId = 0;
    engine::ObjectRef _singleModel;
    engine::ObjectRef _apartModel;
    engine::Ref<engine::Transform> _centerTrans;
    std::vector<engine::Ref<BuildingAnimGroup>> _animGroupList;
    ViredoVodededod::UpdateEvent _buildUpdater;
    int _currentIndex = -1;
    int _maxIndex = -1;
    float _buildBaseCD = 0;
    float _currentBuildCD = 0;
    int _currentBuildCount = 1;
    float _lastBuildTime = -1;
    float _totalBuildTime = 0;
    std::vector<BuildCDConfig> _configList;
    bool _hasRegisterEvent = false;
    engine::Vec3 _startAnimPos{0};
    std::shared_ptr<engine::ui::Sprite> _animSprite;
    float _lastAnimBuildTime = 0;
    bool _inBulding = false;
    ViredoVodededod::TimerEvent _shakeTimer;
    bool _inShake = false;
    bool _inAudio = false;
    bool _inBlockAnim = false;
    int _currentBlockAnimIndex = 0;
    engine::Ref<BuildingAnimGroup> _currentAnimGroup;
    ViredoVodededod::UpdateEvent _blockAnimUpdater;
    bool _listening = false;
};

}  // namespace Ruinfield

/*
 * Raises one city building cube by cube from the pieces the player holds. Init picks the state
 * from the player's record: the single model when complete, hidden block groups when not selected,
 * or the part-built model with listeners for build start and end. While building, an updater runs
 * StepFrame each frame, and its cooldown decides when Build places cubes and records them, until
 * CompleteBuilding swaps the models and opens the window. The block drop has a second updater that
 * walks the groups in order, and Build places nothing while it runs.
 */
#include "gameplay/build/VoxelBuilding.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "foundation/EventDispatcher.h"
#include "foundation/VibrationCtrl.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/build/BuildUiHooks.h"
#include "gameplay/build/VoxelBuildingCtrl.h"

#include <algorithm>

namespace Ruinfield {

namespace {

constexpr int kNoPieceTextId = 55;      // no building piece is held
constexpr float kShakeInterval = 0.3f;  // seconds of real time between vibrations
constexpr std::int64_t kShakeMs = 100;
constexpr int kShakeAmplitude = 5;
constexpr int kPieceFrames = 5;  // at most one flying piece per this many frames
constexpr float kPieceStartScale = 1.3f;
constexpr float kPieceEndScale = 0.3f;

using Piece = EventArgsTwo<engine::Vec3, std::shared_ptr<engine::ui::Sprite>>;

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

VoxelBuildingCtrl& registry() {
    return VoxelBuildingCtrl::Instance();
}

// An event without an int payload reads as 0, so it can match only a building whose id is 0.
int payloadId(const BaseEventArgs& args) {
    const auto* one = dynamic_cast<const EventArgsOne<int>*>(&args);
    return one ? one->param1 : 0;
}

void setActive(const engine::ObjectRef& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->setActive(active);
}

}  // namespace

void VoxelBuilding::describe(engine::Fields<VoxelBuilding>& f) {
    using B = VoxelBuilding;
    f("_creater", &B::_creater)("_buildingId", &B::_buildingId)("_singleModel", &B::_singleModel)(
        "_apartModel", &B::_apartModel)("_centerTrans", &B::_centerTrans)("_animGroupList",
                                                                          &B::_animGroupList);
}

// The point the camera focuses on; without a centre object the building's own position serves.
engine::Vec3 VoxelBuilding::CenterPos() const {
    const engine::Transform* t = _centerTrans.get();
    return t ? t->position() : transform().position();
}

void VoxelBuilding::awake() {}

void VoxelBuilding::start() {
    Init();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_Player_UnlockBuilding,
                    EventHandler(this, &VoxelBuilding::OnBuldingUnlock));
    bus.AddListener(EnumEventType::Event_Build_PlayBlockAnim,
                    EventHandler(this, &VoxelBuilding::OnPlayBlockAnim));
    _listening = true;
    // Must come before the focus event below: CameraMove answers that event by asking the registry
    // for the current building, and does nothing if it gets none.
    registry().RegisterBuilding(this);
    if (Id() == player().CurrentSelectBuildingId())
        bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_Focus));
}

void VoxelBuilding::onDestroy() {
    // The object can be destroyed before start has run, so only what start added is taken back.
    if (_listening) {
        EventDispatcher& bus = EventDispatcher::Instance();
        bus.RemoveListener(EnumEventType::Event_Player_UnlockBuilding,
                           EventHandler(this, &VoxelBuilding::OnBuldingUnlock));
        bus.RemoveListener(EnumEventType::Event_Build_PlayBlockAnim,
                           EventHandler(this, &VoxelBuilding::OnPlayBlockAnim));
        _listening = false;
        registry().UnRegisterBuilding(this);
    }
    UnRegisterBuildEvent();
    StopBuild();
    StopBlockAnim();
}

void VoxelBuilding::SetModels(bool complete) {
    setActive(_singleModel, complete);
    setActive(_apartModel, !complete);
}

void VoxelBuilding::Init() {
    // Tested before the selection, so a completed building shows its single model and takes no
    // build events even while it is selected.
    if (player().IsBuildingComplete(Id())) {
        SetModels(true);
        return;
    }
    SetModels(false);
    if (Id() != player().CurrentSelectBuildingId()) {
        HideAllBlock();
        return;
    }
    RegisterBuildEvent();
    InitApartModel();
}

void VoxelBuilding::RegisterBuildEvent() {
    if (_hasRegisterEvent) return;
    _hasRegisterEvent = true;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_Build_StartBuild, EventHandler(this, &VoxelBuilding::OnStartBuild));
    bus.AddListener(EnumEventType::Event_Build_EndBuild, EventHandler(this, &VoxelBuilding::OnEndBuild));
}

void VoxelBuilding::UnRegisterBuildEvent() {
    if (!_hasRegisterEvent) return;
    _hasRegisterEvent = false;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_Build_StartBuild,
                       EventHandler(this, &VoxelBuilding::OnStartBuild));
    bus.RemoveListener(EnumEventType::Event_Build_EndBuild, EventHandler(this, &VoxelBuilding::OnEndBuild));
}

void VoxelBuilding::InitApartModel() {
    VoxelCubeCreater* creater = _creater.get();
    if (!creater) return;
    creater->InitAllMaterials();
    creater->InitVoxelIndexList();
    // Both indices count from zero. With 100 cubes and 30 placed, _maxIndex is 99 and
    // _currentIndex is 29, so cube 30 comes next; with nothing placed _currentIndex is -1.
    _maxIndex = creater->VoxelCount() - 1;
    const int placed = player().GetBuildingUnlockPiece(Id());
    _currentIndex = placed - 1;
    if (ConstantMgr::Config) _configList = ConstantMgr::Config->buildCDList;
    creater->CreateCubes(placed);
}

void VoxelBuilding::HideAllBlock() {
    for (const auto& group : _animGroupList)
        if (BuildingAnimGroup* g = group.get()) g->HideAll();
}

// Creates every cube whatever the progress, without touching the player's record or the current
// index.
void VoxelBuilding::ShowAll() {
    VoxelCubeCreater* creater = _creater.get();
    if (!creater) return;
    creater->Init();
    creater->CreateCubes(creater->VoxelCount());
}

void VoxelBuilding::OnStartBuild(const BaseEventArgs& args) {
    // A repeated start is ignored, as it would reset the build time and with it the step size that
    // has grown so far.
    if (_inBulding) return;
    _inBulding = true;
    // An event without this payload still starts the build; flying pieces then use the start point
    // and sprite from before.
    if (const auto* piece = dynamic_cast<const Piece*>(&args)) {
        _startAnimPos = piece->param1;
        _animSprite = piece->param2;
    }
    // The updater starts at once, but Build places nothing until the camera has flown back.
    if (!registry().CameraOnDefaultPos())
        EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_AnimFocus));
    StartBuild();
}

void VoxelBuilding::OnEndBuild(const BaseEventArgs&) {
    _inBulding = false;
    StopBuild();
}

void VoxelBuilding::OnBuldingUnlock(const BaseEventArgs& args) {
    if (payloadId(args) != Id()) return;
    // Does for a newly unlocked building what Init skipped while it was not selected.
    // RegisterBuildEvent guards itself against adding the listeners twice.
    RegisterBuildEvent();
    InitApartModel();
}

void VoxelBuilding::OnPlayBlockAnim(const BaseEventArgs& args) {
    if (payloadId(args) == Id()) StartBlockAnim();
}

void VoxelBuilding::StartBuild() {
    _buildUpdater.Destroy();
    _buildBaseCD = ConstantMgr::Current().buildBaseCD;
    _currentBuildCD = _buildBaseCD;
    _currentBuildCount = 1;
    // A time before the clock starts, so the first step need not wait: at time 20 the gap reads 21
    // s, well past a cooldown of, say, 0.1 s.
    _lastBuildTime = -1;
    _totalBuildTime = 0;
    // The break condition never holds, so this updater runs until StopBuild destroys it.
    _buildUpdater = ViredoVodededod::Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(*this, [] { return false; }),
        engine::Action<>(this, &VoxelBuilding::StepFrame));
}

void VoxelBuilding::StepFrame() {
    if (!_configList.empty()) {
        // Takes the first row whose maxTime has not passed, so rows must be in rising order. With
        // rows of 2 s for 1 cube, 5 s for 3 and 10 s for 6, a build time of 3 s gives 3 cubes, and
        // 12 s falls back to the last row's 6.
        auto it = std::find_if(_configList.begin(), _configList.end(),
                               [this](const BuildCDConfig& c) { return c.maxTime >= _totalBuildTime; });
        _currentBuildCount = (it != _configList.end() ? *it : _configList.back()).count;
    }
    _totalBuildTime += engine::Time::deltaTime();
    const float now = engine::Time::time();
    // Runs at most one step a frame; steps missed during a long frame are not made up.
    if (now - _lastBuildTime >= _currentBuildCD) {
        _lastBuildTime = now;
        Build();
    }
}

void VoxelBuilding::StopBuild() {
    // Also reached from inside this updater's own callback, when Build completes the building.
    _buildUpdater.Destroy();
    _buildUpdater = {};
    StopBuildAudio();
}

void VoxelBuilding::Build() {
    // Cubes are placed only with the camera at its default place, no focus flight under way and no
    // block group dropping.
    const bool mayPlace = registry().CameraOnDefaultPos() && registry().EnableBuild() && !_inBlockAnim;
    // Every cube stood already, but the building was never marked complete (a crash between the
    // last cube and the mark, or a model made smaller): the first step completes it, for no piece.
    if (mayPlace && _maxIndex >= 0 && _currentIndex >= _maxIndex) {
        CompleteBuilding();
        return;
    }
    const int held = player().BuildingPieceCount();
    if (held <= 0 && BuildUiHooks::ShowUsePropTips) BuildUiHooks::ShowUsePropTips(kNoPieceTextId);
    if (!mayPlace || _currentIndex >= _maxIndex || held <= 0) {
        // Only the sound and the shaking stop here. The updater keeps running, so placing resumes
        // by itself once the camera is back or new pieces arrive.
        StopBuildAudio();
        return;
    }
    PlayBuildPiececAnim();
    // Limited by the step size, the cubes left and the pieces held. With a step of 6, _maxIndex
    // 99, _currentIndex 95 and 10 pieces held, 4 cubes are placed and the index ends exactly on
    // 99.
    const int n = std::min({_currentBuildCount, _maxIndex - _currentIndex, held});
    VoxelCubeCreater* creater = _creater.get();
    for (int i = 0; i < n; ++i) {
        // Raised before use, so _currentIndex names the last cube placed.
        ++_currentIndex;
        if (creater) creater->CreateCube(_currentIndex, true);
        player().UseBuildingPiece(1);
    }
    // Recorded once for the whole step, with the total number of cubes, which is one more than the
    // last index.
    player().Build(Id(), n, _maxIndex + 1);
    if (_currentIndex >= _maxIndex) {
        CompleteBuilding();
        return;
    }
    PlayBuildAudio();
}

void VoxelBuilding::CompleteBuilding() {
    // The listeners go first so that no later build event reaches a finished building; the window
    // opens last, after the models, the record and the updater are settled.
    UnRegisterBuildEvent();
    SetModels(true);
    const int id = Id();
    player().CompleteBuild(id);
    StopBuild();
    if (BuildUiHooks::OpenCompleteWindow) BuildUiHooks::OpenCompleteWindow(id);
}

void VoxelBuilding::PlayBuildPiececAnim() {
    const float now = engine::Time::time();
    // Limits the flying pieces by the length of the current frame: at 0.02 s a frame, at least 0.1
    // s lies between two.
    if (now - _lastAnimBuildTime < kPieceFrames * engine::Time::deltaTime()) return;
    _lastAnimBuildTime = now;
    if (BuildUiHooks::PlayBuildPieceFlimo)
        BuildUiHooks::PlayBuildPieceFlimo(FxPrefabPath::fx_feiTitleUnlockPrize, _startAnimPos,
                                          transform().position(), _animSprite, kPieceStartScale,
                                          kPieceEndScale);
}

void VoxelBuilding::PlayBuildAudio() {
    // Build comes here after every step that leaves cubes to place, so the flag keeps the sound
    // from being started again each time.
    if (!_inAudio) {
        TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::build, true, 1);
        _inAudio = true;
    }
    StartShake();
}

void VoxelBuilding::StopBuildAudio() {
    if (_inAudio) {
        TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::build);
        _inAudio = false;
    }
    _shakeTimer.ForceEnd();
    _shakeTimer = {};
    _inShake = false;
}

void VoxelBuilding::StartShake() {
    // The setting is read only as a shake starts; _inShake keeps later steps from adding a second
    // timer.
    if (!player().IsVibrate() || _inShake) return;
    _inShake = true;
    _shakeTimer = ViredoVodededod::Extension::StartTimer(
        this, kShakeInterval, -1,
        engine::Action<>(*this,
                         [] {
                             if (auto* v = Foundation::VibrationCtrl::Instance())
                                 v->TriggerVibrate(kShakeMs, kShakeAmplitude);
                         }),
        {}, true);
}

void VoxelBuilding::StartBlockAnim() {
    _blockAnimUpdater.Destroy();
    _currentBlockAnimIndex = 0;
    _inBlockAnim = true;
    _currentAnimGroup = _animGroupList.empty() ? engine::Ref<BuildingAnimGroup>() : _animGroupList.front();
    // Without a group there is nothing to drop: the building stays buildable.
    if (!_currentAnimGroup) {
        StopBlockAnim();
        return;
    }
    _currentAnimGroup->StartAnim();
    // Ends once BlockAnimFrame clears the flag or the current group is gone; StopBlockAnim then
    // lets Build place cubes again.
    _blockAnimUpdater = ViredoVodededod::Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(*this, [this] { return !_inBlockAnim || !_currentAnimGroup; }),
        engine::Action<>(this, &VoxelBuilding::BlockAnimFrame),
        engine::Action<>(this, &VoxelBuilding::StopBlockAnim));
}

void VoxelBuilding::BlockAnimFrame() {
    // The next group waits until the current one reports that its drop is over.
    if (!_inBlockAnim || !_currentAnimGroup || _currentAnimGroup->InAnim()) return;
    ++_currentBlockAnimIndex;
    // An empty slot ends the sequence just as the end of the list does: if the second of three
    // groups is unset, the third does not drop.
    if (_currentBlockAnimIndex < static_cast<int>(_animGroupList.size()) &&
        _animGroupList[std::size_t(_currentBlockAnimIndex)]) {
        _currentAnimGroup = _animGroupList[std::size_t(_currentBlockAnimIndex)];
        _currentAnimGroup->StartAnim();
    } else {
        _inBlockAnim = false;
    }
}

void VoxelBuilding::StopBlockAnim() {
    _blockAnimUpdater.Destroy();
    _blockAnimUpdater = {};
    _inBlockAnim = false;
    _currentAnimGroup = {};
}

}  // namespace Ruinfield

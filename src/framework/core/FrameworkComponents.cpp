/*
 * Fills the caller's component registry with the engine's widgets and animation components first,
 * then the framework's own UI, core and character types, one add call for each. Nothing is kept
 * here between calls: the registry passed in holds the result.
 */
#include "framework/core/FrameworkComponents.h"

#include "engine/extra/Animation.h"
#include "engine/extra/Animator.h"
#include "engine/extra/InputField.h"
#include "engine/extra/Scrollbar.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/AssetTrackMgr.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/core/InputMgr.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/core/SceneMgr.h"
#include "framework/kit/character/SimpleMoveController.h"
#include "framework/ui/EffectClip.h"
#include "framework/ui/LoadingBlocker.h"
#include "framework/ui/OtherEventListenner.h"
#include "framework/ui/SetActiveEx.h"
#include "framework/ui/SorterTag.h"
#include "framework/ui/UITableView.h"
#include "framework/ui/VuxiEventListener.h"
#include "framework/ui/VuxiMsgHandler.h"

namespace TarnFramework {

// A new component type needs its header included above and its own add line here; the template
// argument alone tells the registry which type is meant.
void RegisterFrameworkUiCoreComponents(engine::ComponentRegistry& r) {
    r.add<engine::ui::InputField>();
    r.add<engine::ui::Scrollbar>();
    r.add<engine::Animation>();
    r.add<engine::Animator>();
    r.add<VuxiEventListener>();
    r.add<VuxiDragEventListenner>();
    r.add<OtherEventListenner>();
    r.add<VuxiMsgHandler>();
    r.add<UITableView>();
    r.add<UITableViewCell>();
    r.add<SorterTag>();
    r.add<ParticleOrderAutoSorter>();
    r.add<Plovnik::SetActiveEx>();
    r.add<UI::EffectClip>();
    r.add<ZUP::LoadingBlocker>();
    r.add<ImageEffectUIBlur>();
    r.add<MainCameraCtrl>();
    r.add<SceneMgr>();
    r.add<InputMgr>();
    r.add<SimpleMoveController>();
    // This type is nested in the asset tracker class, so the line depends on AssetTrackMgr.h.
    r.add<Foundation::AssetTrackMgr::ContainerMapChecker>();
}

}  // namespace TarnFramework

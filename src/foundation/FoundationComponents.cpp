/*
 * Registers the foundation's component types with the registry it is given, then declares the
 * touch readers' three events so that their handlers can be listed and removed by name.
 */
#include "foundation/FoundationComponents.h"

#include "foundation/BaseTouch.h"
#include "foundation/CharacterController.h"
#include "foundation/EventFields.h"
#include "foundation/InputManager.h"
#include "foundation/MainThreadTask.h"
#include "foundation/NTPDate.h"
#include "foundation/PlayerTouch.h"
#include "foundation/ResourceManager.h"
#include "foundation/TarnLoom.h"
#include "foundation/Timer.h"
#include "foundation/UpdateManager.h"
#include "foundation/VibrationCtrl.h"

namespace Foundation {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.add<PoolObject>();
    registry.add<ResourceManager>();
    registry.add<Timer>();
    registry.add<ViredoVodededod::UpdateManager>();
    registry.add<NTPDate>();
    registry.add<TarnFramework::Foundation::TarnLoom>();
    registry.add<TarnFramework::Foundation::MainThreadTask>();
    registry.add<VibrationCtrl>();
    registry.add<ViredoVodededod::InputManager>();
    registry.add<ViredoVodededod::PlayerTouch>();
    registry.add<CharacterController>();

    // The touch readers' handler lists, by name.
    EventFields::declare("onTouchBegan", &BaseTouch::onTouchBegan);
    // The string is the key that callers pass to EventFields, so renaming it breaks lookups
    // without a compile error. Declaring assigns into the table, so a repeated declaration for the
    // same type and name replaces the entry.
    EventFields::declare("onTouchMoved", &BaseTouch::onTouchMoved);
    EventFields::declare("onTouchEnded", &BaseTouch::onTouchEnded);
}

}  // namespace Foundation

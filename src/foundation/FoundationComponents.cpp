#include "foundation/FoundationComponents.h"

#include "foundation/MainThreadTask.h"
#include "foundation/NTPDate.h"
#include "foundation/ResourceManager.h"
#include "foundation/TarnLoom.h"
#include "foundation/Timer.h"
#include "foundation/UpdateManager.h"

namespace Foundation {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.add<PoolObject>();
    registry.add<ResourceManager>();
    registry.add<Timer>();
    registry.add<ViredoVodededod::UpdateManager>();
    registry.add<NTPDate>();
    registry.add<TarnFramework::Foundation::TarnLoom>();
    registry.add<TarnFramework::Foundation::MainThreadTask>();
}

}  // namespace Foundation

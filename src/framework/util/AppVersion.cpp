/*
 * Names the fields for storage and composes the version text.
 */
#include "framework/util/AppVersion.h"

#include <fmt/format.h>

namespace TarnFramework::Foundation {

void AppVersion::describe(engine::Fields<AppVersion>& f) {
    // Changing one of these strings changes the stored key, even if the member keeps its name.
    f("MainVersion", &AppVersion::MainVersion)("StoreVersion", &AppVersion::StoreVersion)(
        "HotUpdateVersion", &AppVersion::HotUpdateVersion)("BuildVersion", &AppVersion::BuildVersion)(
        "Version", &AppVersion::Version)("MinVersion", &AppVersion::MinVersion)(
        "RecommandVersion", &AppVersion::RecommandVersion)("UpdateContent", &AppVersion::UpdateContent)(
        "Data", &AppVersion::Data);
}

void AppVersion::OnValueChanged() {
    Version = fmt::format("{}.{}.{}.{}", MainVersion, StoreVersion, HotUpdateVersion, BuildVersion);
}

}  // namespace TarnFramework::Foundation

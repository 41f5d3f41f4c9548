// The application's version numbers and update notes, stored as a data asset.
#pragma once

#include "engine/core/Fields.h"

#include <map>
#include <string>

namespace TarnFramework::Foundation {

class AppVersion {
public:
    static void describe(engine::Fields<AppVersion>& f);

    // Derives Version, "main.store.hotupdate.build", from the four numbers.
    void OnValueChanged();

    int MainVersion = 0;
    int StoreVersion = 0;
    int HotUpdateVersion = 0;
    int BuildVersion = 0;
    std::string Version;
    std::string MinVersion;
    std::string RecommandVersion;
    std::string UpdateContent;
    std::map<std::string, std::string> Data;
};

}  // namespace TarnFramework::Foundation

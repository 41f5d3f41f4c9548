#include "framework/util/AppVersion.h"
#include "framework/util/Constants.h"

#include <gtest/gtest.h>

TEST(VersionRecords, TheVersionTextAndTheComposedPaths) {
    TarnFramework::Foundation::AppVersion v;
    v.MainVersion = 1;
    v.StoreVersion = 2;
    v.HotUpdateVersion = 3;
    v.BuildVersion = 40;
    v.OnValueChanged();
    EXPECT_EQ(v.Version, "1.2.3.40");
    EXPECT_EQ(TarnFramework::Constants::UIExportPrefabPath, "Assets/GameAssets/Arts/UI/Prefabs/");
    EXPECT_EQ(TarnFramework::Constants::UIModelSettingPath, "AppearanceData/UIModelSettingData/");
}

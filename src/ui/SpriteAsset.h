// A named list of sprites that layouts look pictures up in.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

struct SpriteAssetInfo {
    int id = 0;
    std::string name;
    std::string sprite;  // resource path
    static void describe(engine::Fields<SpriteAssetInfo>& f) {
        f("id", &SpriteAssetInfo::id)("name", &SpriteAssetInfo::name)("sprite", &SpriteAssetInfo::sprite);
    }
};

class SpriteAsset : public engine::Component {
    RF_COMPONENT(SpriteAsset, engine::Component)
public:
    static void describe(engine::Fields<SpriteAsset>& f) {
        f("SpriteAssetInfos", &SpriteAsset::SpriteAssetInfos);
    }
    // The first entry of that exact name; none, with a warning, when there is none.
    std::shared_ptr<engine::ui::Sprite> GetSpriteByName(const std::string& name) const;

    std::vector<SpriteAssetInfo> SpriteAssetInfos;
};

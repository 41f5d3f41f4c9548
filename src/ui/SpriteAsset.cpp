/*
 * Finds a sprite by a linear search through the named entries and loads it from the current
 * runtime's assets.
 */
#include "ui/SpriteAsset.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

std::shared_ptr<engine::ui::Sprite> SpriteAsset::GetSpriteByName(const std::string& name) const {
    for (const SpriteAssetInfo& info : SpriteAssetInfos) {
        if (info.name != name) continue;
        engine::Runtime* rt = engine::Runtime::tryGet();
        // A matching entry still gives null, without the warning, when no runtime exists or its
        // path is empty.
        return rt && !info.sprite.empty() ? engine::ui::Sprite::load(rt->assets(), info.sprite) : nullptr;
    }
    engine::Log::warning("没有找到Name为:{}对应的Sprite!", name);
    return nullptr;
}

/*
 * Loads the shop offers into a map by id and answers lookups with a pointer into it, or null.
 */
#include "game/config/ShopGoodsMgr.h"

#include "engine/core/Log.h"
#include "game/config/Files.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void ShopGoodsConfig::describe(engine::Fields<ShopGoodsConfig>& f) {
    f("id", &ShopGoodsConfig::id)("buyWay", &ShopGoodsConfig::buyWay)("content", &ShopGoodsConfig::content)(
        "icon", &ShopGoodsConfig::icon)("isLight", &ShopGoodsConfig::isLight);
}

void ShopGoodsMgr::ReadFile() {
    try {
        // The map is replaced after the whole read has succeeded; a TableReadError is logged below
        // and leaves the earlier offers, or none, in place.
        _configDic = TableReader::ReadKeyed(Files::shopGoodsConfig, &ShopGoodsConfig::id);
    } catch (const TableReadError& e) {
        engine::Log::error("读取配置文件：{}错误：{}", e.path(), e.what());
    }
}

const ShopGoodsConfig* ShopGoodsMgr::GetShopGoods(int goodsId) const {
    auto it = _configDic.find(goodsId);
    return it == _configDic.end() ? nullptr : &it->second;
}

}  // namespace Ruinfield

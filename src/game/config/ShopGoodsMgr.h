// The shop goods table: each offer with the goods it grants, in the goods text form.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <map>
#include <string>

namespace Ruinfield {

// How an offer is paid for.
enum class BuyWay : std::int32_t { WatchAd = 2 };

struct ShopGoodsConfig {
    std::int32_t id = 0;      // also the key of its advertisement bookkeeping
    std::int32_t buyWay = 0;  // 2: paid with a rewarded advertisement
    std::string content;      // "type:value,type:value"
    std::string icon;
    bool isLight = false;

    static void describe(engine::Fields<ShopGoodsConfig>& f);
};

class ShopGoodsMgr : public Singleton<ShopGoodsMgr> {
public:
    static constexpr int kAdBuyWay = static_cast<int>(BuyWay::WatchAd);

    void Init() override { ReadFile(); }
    void ReadFile();
    // The offer, or null.
    const ShopGoodsConfig* GetShopGoods(int goodsId) const;

private:
    std::map<std::int32_t, ShopGoodsConfig> _configDic;
};

}  // namespace Ruinfield

// The goods an offer grants, read from the offer's text form "type:value,type:value", and the
// one operation that grants each. Offers paid with an advertisement wait a cooldown after each
// watch.
#pragma once

#include "game/player/Player.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ruinfield {

enum class GoodsType : std::int32_t {
    Package = 0,
    Gold = 1,
    Piece = 2,
    RemoveAd = 3,
    RemoveAllAd = 4,
    UnlockSingleSkill = 5,
    UnlockAllSkill = 6,
};

class IGoods {
public:
    virtual ~IGoods() = default;
    virtual GoodsType GetGoodsType() const = 0;
    // Grants the good; `closeWindow` tells the shop that the offer's window closes after it.
    virtual void Receive(bool closeWindow) = 0;
};

struct MoneyGoods final : IGoods {
    explicit MoneyGoods(Long2 reward) : Reward(reward) {}
    GoodsType GetGoodsType() const override { return GoodsType::Gold; }
    void Receive(bool closeWindow) override;
    Long2 Reward;
};

struct PieceGoods final : IGoods {
    explicit PieceGoods(int reward) : Reward(reward) {}
    GoodsType GetGoodsType() const override { return GoodsType::Piece; }
    void Receive(bool closeWindow) override;
    int Reward = 0;
};

struct NoForcedAdsGoods final : IGoods {
    GoodsType GetGoodsType() const override { return GoodsType::RemoveAd; }
    void Receive(bool closeWindow) override;
};

struct NoAllAdsGoods final : IGoods {
    GoodsType GetGoodsType() const override { return GoodsType::RemoveAllAd; }
    void Receive(bool closeWindow) override;
};

struct UnlockSingleSkillGoods final : IGoods {
    explicit UnlockSingleSkillGoods(Ruinfield::SkillType type) : SkillType(type) {}
    GoodsType GetGoodsType() const override { return GoodsType::UnlockSingleSkill; }
    void Receive(bool closeWindow) override;
    Ruinfield::SkillType SkillType = Ruinfield::SkillType::None;
};

struct UnlockAllSkillGoods final : IGoods {
    GoodsType GetGoodsType() const override { return GoodsType::UnlockAllSkill; }
    void Receive(bool closeWindow) override;
};

using GoodsList = std::vector<std::unique_ptr<IGoods>>;

// The goods of an offer's text, in order; entries that grant nothing (type 0, an unknown
// type, a value that does not read) are left out.
GoodsList ParseGoods(std::string_view content);
// Grants every good in order.
void ReceiveGoods(const GoodsList& goods, bool closeWindow);
// The building pieces of the build page's offer: the whole number after the first colon.
int PieceCountOf(std::string_view content);
// Seconds until the advertisement-paid offer can be watched again; 0 when it can now.
int AdGoodsCooldownLeft(int goodsId);
// The skill of a name ("Tornado") or number ("4"); None when neither.
SkillType SkillTypeFromText(std::string_view text);

}  // namespace Ruinfield

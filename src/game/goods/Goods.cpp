/*
 * Turns an offer's text into goods objects and applies them to the player. ParseGoods builds the
 * list and ReceiveGoods runs each object's Receive, which changes the wallet, the advertisement
 * flags or the skills through PlayerMgr. Money and pieces then raise a shop event, and skills open
 * the unlock window. The cooldown of advertisement offers is separate and rests on the watch times
 * held by PlayerMgr.
 */
#include "game/goods/Goods.h"

#include "foundation/EventDispatcher.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/player/PlayerMgr.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"
#include "ui/UIWindow.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Ruinfield {

namespace {

// The picture of the all-skills offer in the skill-unlocked window.
constexpr const char* kAllSkillIcon = "skill_all";

void openUnlockSkillWindow(const std::string& icon) {
    if (auto* ui = UIFramework::UIController::Instance())
        ui->OpenWindow<UIFramework::UIWindow>(UIFramework::UIPrefabPath::UI_UnlockSkillWindow,
                                              std::any(icon));
}

// Succeeds only when the whole text is a number that fits an int: "12" reads, while "12a", "+5"
// and an empty text fail. On "12a" `out` has already become 12, so use it only after a true
// result.
bool readInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Serves both the name and the number lookup in SkillTypeFromText, so a new skill can be read from
// text only once it has an entry here.
constexpr std::pair<std::string_view, SkillType> kSkillNames[] = {
    {"None", SkillType::None},       {"Meteorite", SkillType::Meteorite},
    {"Nuclear", SkillType::Nuclear}, {"PendulumBob", SkillType::PendulumBob},
    {"Tornado", SkillType::Tornado}, {"LightningStorm", SkillType::LightningStorm},
    {"UFO", SkillType::UFO},         {"DensityBombing", SkillType::DensityBombing},
    {"Skill_4", SkillType::Skill_4}, {"Skill_5", SkillType::Skill_5},
};

}  // namespace

void MoneyGoods::Receive(bool closeWindow) {
    // The money is added before the event is raised, so a handler that reads the wallet finds the
    // reward in it.
    PlayerMgr::Instance().AddMoney(Reward);
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<bool>(EnumEventType::Event_ShopWindow_PlayAddMoneyAnim, closeWindow));
}

void PieceGoods::Receive(bool closeWindow) {
    PlayerMgr::Instance().AddBuildingPiece(Reward);
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<bool>(EnumEventType::Event_ShopWindow_PlayAddPieceAnim, closeWindow));
}

void NoForcedAdsGoods::Receive(bool) {
    PlayerMgr::Instance().SetIAPNoAd();
}

void NoAllAdsGoods::Receive(bool) {
    PlayerMgr::Instance().SetIAPNoAllAd();
}

void UnlockSingleSkillGoods::Receive(bool) {
    PlayerMgr::Instance().UnlockSkill(SkillType);
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(SkillType);
    // The skill is already unlocked here; a missing config row only costs the window its icon.
    openUnlockSkillWindow(row ? row->icon : std::string());
}

void UnlockAllSkillGoods::Receive(bool) {
    PlayerMgr::Instance().UnlockAllSkill();
    openUnlockSkillWindow(kAllSkillIcon);
}

SkillType SkillTypeFromText(std::string_view text) {
    text = trim(text);
    for (const auto& [name, type] : kSkillNames)
        if (name == text) return type;
    // Numbers come second and count only if the table lists them: "4" gives Tornado, "42" gives
    // None. This keeps an unlisted number from being cast into the enum.
    int n = 0;
    if (readInt(text, n))
        for (const auto& entry : kSkillNames)
            if (static_cast<int>(entry.second) == n) return entry.second;
    return SkillType::None;
}

GoodsList ParseGoods(std::string_view content) {
    GoodsList goods;
    while (!content.empty()) {
        const std::size_t comma = content.find(',');
        std::string_view entry = content.substr(0, comma);
        // Moves past the entry before anything is checked, so the `continue` below cannot loop on
        // the same text. From "1:500,2:30" the first pass takes "1:500" and leaves "2:30".
        content = comma == std::string_view::npos ? std::string_view() : content.substr(comma + 1);
        const std::size_t colon = entry.find(':');
        // An entry without a colon is all type and has an empty value: "3" alone still grants its
        // good, while "2" alone is dropped because the piece count does not read.
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view() : trim(entry.substr(colon + 1));
        int type = 0, n = 0;
        if (!readInt(trim(entry.substr(0, colon)), type)) continue;
        switch (static_cast<GoodsType>(type)) {
            case GoodsType::Gold:
                goods.push_back(std::make_unique<MoneyGoods>(Long2(value)));
                break;
            case GoodsType::Piece:
                if (readInt(value, n)) goods.push_back(std::make_unique<PieceGoods>(n));
                break;
            case GoodsType::RemoveAd:
                goods.push_back(std::make_unique<NoForcedAdsGoods>());
                break;
            case GoodsType::RemoveAllAd:
                goods.push_back(std::make_unique<NoAllAdsGoods>());
                break;
            case GoodsType::UnlockSingleSkill:
                goods.push_back(std::make_unique<UnlockSingleSkillGoods>(SkillTypeFromText(value)));
                break;
            case GoodsType::UnlockAllSkill:
                goods.push_back(std::make_unique<UnlockAllSkillGoods>());
                break;
            // Listed without a good, so the entry is passed over.
            case GoodsType::Package:
                break;
        }
    }
    return goods;
}

void ReceiveGoods(const GoodsList& goods, bool closeWindow) {
    for (const auto& g : goods) g->Receive(closeWindow);
}

int PieceCountOf(std::string_view content) {
    // The type before the colon is not looked at: "2:30,1:500" gives 30 and "1:500,2:30" gives
    // 500. A text with no colon, or with no number after it, gives 0.
    const std::size_t colon = content.find(':');
    if (colon == std::string_view::npos) return 0;
    std::string_view rest = content.substr(colon + 1);
    rest = rest.substr(0, rest.find(','));
    int n = 0;
    return readInt(trim(rest), n) ? n : 0;
}

int AdGoodsCooldownLeft(int goodsId) {
    PlayerMgr& pm = PlayerMgr::Instance();
    if (!pm.ContainAdGoods(goodsId)) return 0;
    const int cd = ConstantMgr::Current().shopAdCD;
    // A watch dated ahead of a clock set back counts as made now, so the wait never exceeds the
    // cooldown and counts down from there.
    if (pm.Now().SecondsSince(pm.GetAdGoodsStartTime(goodsId)) < 0) pm.OnWatchAdGoods(goodsId);
    // Reads the start time again because the line above may have just renewed it. With a cooldown
    // of 60 and 12.9 seconds elapsed, 12 count and 48 are left. The comparison is made in double,
    // so a very long elapsed time is never cast to int.
    const double elapsed = std::trunc(pm.Now().SecondsSince(pm.GetAdGoodsStartTime(goodsId)));
    return elapsed < cd ? cd - static_cast<int>(elapsed) : 0;
}

}  // namespace Ruinfield

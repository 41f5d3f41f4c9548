// The wallet: money and diamonds as big numbers, building pieces as a count. Every change
// raises its event; listeners read the new balance.
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"

namespace Ruinfield {

namespace {
// The event carries its type alone, no amount, so the balance has to be stored before this is
// called.
void raise(EnumEventType type) {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(type));
}
}  // namespace

void PlayerMgr::AddMoney(const Long2& income) {
    _player->money = _player->money + income;
    raise(EnumEventType::Event_Player_Money);
}

// Parses the text into a Long2 and goes through the other overload, so the event is raised once.
void PlayerMgr::AddMoney(const std::string& incomeStr) {
    AddMoney(Long2(std::string_view(incomeStr)));
}

void PlayerMgr::AddDiamond(const Long2& income) {
    _player->diamond = _player->diamond + income;
    raise(EnumEventType::Event_Player_Diamond);
}

// A price above the balance is not refused: 30 minus 50 ends at zero. Callers that must not
// undersell ask IsEnoughCoin first.
void PlayerMgr::CutMoney(const Long2& price) {
    _player->money = _player->money - price;
    // Clamped before the event, so listeners do not read a negative balance.
    if (_player->money < Long2::zero) _player->money = Long2::zero;
    raise(EnumEventType::Event_Player_Money);
}

void PlayerMgr::CutDiamond(const Long2& price) {
    _player->diamond = _player->diamond - price;
    if (_player->diamond < Long2::zero) _player->diamond = Long2::zero;
    raise(EnumEventType::Event_Player_Diamond);
}

void PlayerMgr::AddCoin(CoinType coinType, const Long2& price) {
    if (coinType == CoinType::diamond) AddDiamond(price);
    if (coinType == CoinType::money) AddMoney(price);
}

// A coin type other than diamond or money changes nothing and raises no event.
void PlayerMgr::CutCoin(CoinType coinType, const Long2& price) {
    if (coinType == CoinType::diamond) CutDiamond(price);
    if (coinType == CoinType::money) CutMoney(price);
}

// A cost equal to the balance is affordable; an unhandled coin type never is.
bool PlayerMgr::IsEnoughCoin(CoinType coinType, const Long2& cost) const {
    if (coinType == CoinType::money) return cost <= _player->money;
    if (coinType == CoinType::diamond) return cost <= _player->diamond;
    return false;
}

void PlayerMgr::AddBuildingPiece(int count) {
    _player->buildingPieceCount = CountPlus(_player->buildingPieceCount, count);
    raise(EnumEventType::Event_Player_BuildPiece);
}

// Spends all of `count` or nothing, unlike CutMoney: with 3 pieces held, a request for 5 leaves 3
// and raises no event.
void PlayerMgr::UseBuildingPiece(int count) {
    if (_player->buildingPieceCount < count) return;
    _player->buildingPieceCount -= count;
    raise(EnumEventType::Event_Player_BuildPiece);
}

}  // namespace Ruinfield

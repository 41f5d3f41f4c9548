// The bookkeeping of advertisement-paid offers: when each was last watched.
#include "game/player/PlayerMgr.h"

namespace Ruinfield {

DateTime PlayerMgr::GetAdGoodsStartTime(int goodsId) const {
    auto it = _player->adGoodsStartTimeDic.find(goodsId);
    return it == _player->adGoodsStartTimeDic.end() ? DateTime{} : it->second;
}

void PlayerMgr::OnWatchAdGoods(int goodsId) {
    _player->adGoodsStartTimeDic[goodsId] = Now();
}

bool PlayerMgr::ContainAdGoods(int goodsId) const {
    return _player->adGoodsStartTimeDic.contains(goodsId);
}

}  // namespace Ruinfield

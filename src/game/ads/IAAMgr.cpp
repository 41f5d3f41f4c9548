/*
 * Stands between the game and the platform's advertisements. The player's purchase flags are asked
 * first, and where they rule an ad out the caller is told of success at once. Otherwise the audio
 * listener is switched off, the platform shows the ad, and its callback informs the caller before
 * afterAd restores the sound. Registered indicators are told separately when readiness changes.
 */
#include "game/ads/IAAMgr.h"

#include "engine/core/Time.h"
#include "foundation/AudioCtrl.h"
#include "game/ads/VideoLoadItem.h"
#include "game/player/PlayerMgr.h"
#include "platform/PlatformFactory.h"

#include <algorithm>

namespace Ruinfield {

namespace {
PlayerMgr& player() {
    return PlayerMgr::Instance();
}
void switchListener(bool on) {
    TarnFramework::AudioCtrl::Instance().SwitchAudioListener(on);
}
}  // namespace

bool IAAMgr::IsRewardLoaded() const {
    // Reports ready because ShowRewardedVideo then grants the reward without an ad.
    if (player().GetIAPNoAllAd()) return true;
    return PlatformFactory::Instance().isRewardLoaded();
}

bool IAAMgr::IsInterLoaded() const {
    if (player().GetIAPNoAd() || player().GetIAPNoAllAd()) return true;
    return PlatformFactory::Instance().isInterLoaded();
}

void IAAMgr::afterAd() {
    // Follows the player's volume setting, so sound that was off before the ad stays off.
    switchListener(player().IsVolumePlay());
    player().UpdateAdjustWatchAd();
    player().CheckWatchAdAdjust();
}

void IAAMgr::ShowRewardedVideo(const std::string& tag, AdCallback callback) {
    if (player().GetIAPNoAllAd()) {
        if (callback) callback(true);
        return;
    }
    // Game time stands still until the platform's callback sets it back to 1.
    engine::Time::setTimeScale(0);
    switchListener(false);
    PlatformFactory::Instance().showRewardedVideo(tag, AdCallback([callback](bool success) {
                                                      if (callback) callback(success);
                                                      // Always back to 1, also when the callback paused the game itself.
                                                      engine::Time::setTimeScale(1);
                                                      afterAd();
                                                  }));
}

void IAAMgr::ShowInterVideo(AdCallback callback) {
    auto& platform = PlatformFactory::Instance();
    // An ad that isn't loaded also counts as success, so true means the caller may go on, not that
    // an ad was seen.
    if (player().GetIAPNoAd() || player().GetIAPNoAllAd() || !platform.isInterLoaded()) {
        if (callback) callback(true);
        return;
    }
    switchListener(false);
    platform.showInterAd(AdCallback([callback](bool success) {
        // The event is sent only for an ad that succeeded, not for the shortcut above.
        if (success)
            PlatformFactory::Instance().TAEventPropertie("vq_ad_show",
                                                         Properties{{"ad_pos", "Interstitial"}});
        if (callback) callback(success);
        afterAd();
    }));
}

void IAAMgr::ShowBanner() {
    if (player().GetIAPNoAd() || player().GetIAPNoAllAd()) return;
    PlatformFactory::Instance().showBanner();
}

void IAAMgr::RegisterVideoLoadItem(VideoLoadItem* item) {
    if (!item) return;
    const engine::Ref<VideoLoadItem> ref(item);
    // Registering the same item twice keeps one entry, so NotifyAll checks it once.
    if (std::find(_videoLoadItems.begin(), _videoLoadItems.end(), ref) == _videoLoadItems.end())
        _videoLoadItems.push_back(ref);
}

void IAAMgr::UnRegisterVideoLoadItem(VideoLoadItem* item) {
    const engine::Ref<VideoLoadItem> ref(item);
    std::erase(_videoLoadItems, ref);
}

void IAAMgr::NotifyAll(bool isLoad) {
    // With the all-ads purchase, indicators show ready even when isLoad is false, in line with
    // IsRewardLoaded.
    const bool ready = isLoad || player().GetIAPNoAllAd();
    // A copy, since an indicator may unregister while it is told.
    const auto items = _videoLoadItems;
    for (const auto& ref : items)
        if (VideoLoadItem* item = ref.get()) item->Check(ready);
}

}  // namespace Ruinfield

// The one door through which the game asks for advertisements. Over the platform it adds the
// player's ad-removal entitlements, the pause and mute around a rewarded advertisement, the
// event of a shown interstitial and the daily ad-watch bookkeeping; and it pushes the
// platform's readiness reports to the indicators on the rewarded-advertisement buttons.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace Ruinfield {

class VideoLoadItem;

class IAAMgr : public Singleton<IAAMgr> {
public:
    // Called with true when the advertisement was watched (or needed no showing).
    using AdCallback = engine::Action<bool>;

    IAAMgr() { _videoLoadItems.reserve(10); }

    int InterStartGameCount = 0;

    // True when every advertisement is removed; otherwise whether the platform has one.
    bool IsRewardLoaded() const;
    bool IsInterLoaded() const;
    // A rewarded advertisement for the placement `tag`. The game stands still and silent
    // while it shows; the callback hears the outcome before the game moves on again.
    void ShowRewardedVideo(const std::string& tag, AdCallback callback);
    // An interstitial; one that is not shown, for whatever reason, is reported as watched.
    void ShowInterVideo(AdCallback callback);
    void ShowBanner();

    void RegisterVideoLoadItem(VideoLoadItem* item);
    void UnRegisterVideoLoadItem(VideoLoadItem* item);
    // Tells every live indicator whether a rewarded advertisement is ready.
    void NotifyAll(bool isLoad);
    // The registered indicators, in registration order.
    const std::vector<engine::Ref<VideoLoadItem>>& VideoLoadItems() const { return _videoLoadItems; }

private:
    // Restores the sound and counts the watch, after any advertisement.
    static void afterAd();
    std::vector<engine::Ref<VideoLoadItem>> _videoLoadItems;
};

}  // namespace Ruinfield

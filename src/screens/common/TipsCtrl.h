// Toast messages: one toast at a time on the effects layer; a request that comes while one is
// playing is dropped, not queued. Also places description tips next to a UI element.
#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <string>

namespace engine {
class Transform;
}

namespace Ruinfield {

class TipsCtrl : public MonoSingleton<TipsCtrl> {
    RF_COMPONENT(TipsCtrl, MonoSingleton<TipsCtrl>)
public:
    bool IsPlayingTips() const { return _isPlayingTips; }
    // The build-mode toast: starts 200 units above the centre and moves to 400.
    void ShowUsePropTips(const std::string& content);
    // The standard toast, with a text id or a ready text.
    void ShowTips(int contentId);
    void ShowTips(const std::string& content);
    // A description bubble next to `parentRect`, with the bubble's pivot; it is not a toast.
    void ShowDescTips(const std::string& desc, engine::Transform* parentRect, engine::Vec2 pivotVec);

private:
    template <class Show>
    void ShowToast(Show&& show);

    bool _isPlayingTips = false;
};

}  // namespace Ruinfield

// Makes the camera tuning panel: its layout under the UI effects layer, set up once. Nothing in
// the game asks for it.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"
#include "screens/stage/UIPMWindow.h"

namespace Ruinfield {

class PMWindowCtrl : public Singleton<PMWindowCtrl> {
public:
    void Init() override;
    UIPMWindow* Window() const { return _pmWindow.get(); }

private:
    engine::Ref<UIPMWindow> _pmWindow;
};

}  // namespace Ruinfield

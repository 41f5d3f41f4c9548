// The connectivity watch: while the tuning record asks for a connection, it checks the device's
// reachability at a fixed interval of real time, freezes the game under the offline popup while
// there is none, and closes the popup and resumes once it is back.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

namespace Ruinfield {

class UINetworkWindow;

class NetworkCtrl : public MonoSingleton<NetworkCtrl> {
    RF_COMPONENT(NetworkCtrl, MonoSingleton<NetworkCtrl>)
public:
    static constexpr const char* kTimerKey = "NetworkWindow";

    bool IsOpen() const { return _isOpen; }
    // Starts the checks, every ConstantConfig.networkTime seconds for the rest of the run; once
    // a run, however often it is asked.
    void Init();
    void CloseNetworkWindow();
    // One check: online closes the popup (and resumes) when it is open; offline shows it, once a
    // page, and freezes.
    void Check();

private:
    bool _isOpen = false;
    engine::Ref<UINetworkWindow> _popup;  // the popup of the current offline spell
    bool _started = false;
};

}  // namespace Ruinfield

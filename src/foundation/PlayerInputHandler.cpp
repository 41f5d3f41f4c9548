/*
 * Treats each handler list as fixed once published: adding and removing edit a copy and swap the
 * pointer, which is never left null, so the methods use it unchecked.
 */
#include "foundation/PlayerInputHandler.h"

namespace ViredoVodededod {

void PlayerInputHandler::AddListener(OnPlayerInputEventHandle handle) {
    auto next = std::make_shared<Handlers>(*_playerInputEvent);
    next->push_back(std::move(handle));
    _playerInputEvent = std::move(next);
}

void PlayerInputHandler::RemoveLisener(const OnPlayerInputEventHandle& handle) {
    const Handlers& now = *_playerInputEvent;
    // The test reads i before lowering it, so three entries are tried as 2, 1, 0 and an empty list
    // ends at once.
    for (std::size_t i = now.size(); i-- > 0;) {
        if (now[i] == handle) {
            auto next = std::make_shared<Handlers>(now);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _playerInputEvent = std::move(next);
            return;
        }
    }
}

void PlayerInputHandler::Trigger(engine::Vec2 vec) const {
    // Hold the list as it stands: handlers that change the point swap in a new one.
    const std::shared_ptr<const Handlers> list = _playerInputEvent;
    for (const OnPlayerInputEventHandle& h : *list) h(vec);
}

void PlayerInputHandler::Clear() {
    _playerInputEvent = std::make_shared<const Handlers>();
}

}  // namespace ViredoVodededod

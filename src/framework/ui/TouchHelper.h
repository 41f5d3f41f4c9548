// Single callbacks on one object: a click, a drag, an end of drag. Each replaces what the
// listener's field held; a missing object is ignored.
#pragma once

#include "framework/ui/VuxiCallbacks.h"

namespace TarnFramework {

class TouchHelper {
public:
    using Named = engine::Action<const std::string&>;
    using Detail = engine::Action<const std::string&, engine::Vec2, engine::Vec2>;

    static void AddClickListener(engine::GameObject* go, Named onClick);
    static void AddDragListener(engine::GameObject* go, Detail onDrag);
    static void AddEndDragListener(engine::GameObject* go, Detail onEndDrag);
    static void RemoveClickListener(engine::GameObject* go);
    static void RemoveDragListener(engine::GameObject* go);
    static void RemoveEndDragListener(engine::GameObject* go);
};

}  // namespace TarnFramework

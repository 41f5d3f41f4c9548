// Forwards the end of a drag on its object to whoever subscribed.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

class EndDragListener : public engine::Component, public engine::ui::IEndDragHandler {
    RF_COMPONENT(EndDragListener, engine::Component)
public:
    using Handler = engine::Action<engine::ui::PointerEventData&>;

    // The listener on `go`, added when it has none.
    static EndDragListener* Get(engine::GameObject& go) { return go.getOrAddComponent<EndDragListener>(); }
    void AddHandle(Handler h) { OnDragEnd.add(std::move(h)); }
    void RemoveHandle(const Handler& h) { OnDragEnd.remove(h); }
    void onEndDrag(engine::ui::PointerEventData& e) override {
        if (!OnDragEnd.empty()) OnDragEnd(e);
    }

    engine::Event<engine::ui::PointerEventData&> OnDragEnd;
};

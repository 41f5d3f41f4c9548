// Logs the clicks on its object, to see where touches land.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

class ClickObject : public engine::Component, public engine::ui::IPointerClickHandler {
    RF_COMPONENT(ClickObject, engine::Component)
public:
    void onPointerClick(engine::ui::PointerEventData&) override { engine::Log::info("Test Click"); }
};

/*
 * Adds each UI component type to the registry it is given, one call per type. It keeps no state of
 * its own, so the result lies wholly in the registry. A new UI component needs its include and its
 * own line here to be registered by this function.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"

namespace engine::ui {

void registerCanvasComponents(engine::ComponentRegistry& r) {
    r.add<RectTransform>();
    r.add<Canvas>();
    r.add<CanvasScaler>();
    r.add<CanvasGroup>();
    r.add<GraphicRaycaster>();
    r.add<Image>();
    r.add<RawImage>();
    r.add<Text>();
    r.add<Mask>();
    r.add<RectMask2D>();
    // Added as a type in its own right, although Button also derives from it; registering Button
    // does not stand in for this line.
    r.add<Selectable>();
    r.add<Button>();
    r.add<Toggle>();
    r.add<ToggleGroup>();
    r.add<Slider>();
    r.add<Dropdown>();
    r.add<ScrollRect>();
    r.add<HorizontalLayoutGroup>();
    r.add<VerticalLayoutGroup>();
    r.add<GridLayoutGroup>();
    r.add<ContentSizeFitter>();
    r.add<LayoutElement>();
    r.add<EventSystem>();
}

}  // namespace engine::ui

/*
 * Adds the UI's component classes to the registry handed in, one add call per class. Each add
 * names its class as a template argument, which is why the header of every listed class is
 * included.
 */
#include "ui/UICoreComponents.h"

#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/RedDotItem.h"
#include "ui/RootCanvas.h"
#include "ui/UIController.h"
#include "ui/UIDepth.h"

namespace UIFramework {

void RegisterUICoreComponents(engine::ComponentRegistry& registry) {
    registry.add<UIController>();
    registry.add<RootCanvas>();
    registry.add<UIDepth>();
    registry.add<LanguageCtrl>();
    registry.add<TextInfo>();
    registry.add<MyText>();
    registry.add<MyTextSpacing>();
    registry.add<ButtonInfo>();
    registry.add<MyButton>();
    registry.add<RedDotItem>();
    registry.add<MessageBox>();
}

}  // namespace UIFramework

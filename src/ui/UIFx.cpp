/*
 * Switches an effect on and off through its game object, while Close destroys that object
 * altogether.
 */
#include "ui/UIFx.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace UIFramework {

void UIFx::Show() {
    gameObject().setActive(true);
}
void UIFx::Hide() {
    gameObject().setActive(false);
}
void UIFx::Close() {
    engine::Runtime::get().world().destroy(&gameObject());
}

}  // namespace UIFramework

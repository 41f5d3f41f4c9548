// Tweens of a canvas graphic's alpha, and setting it at once: the fades the screens share.
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/canvas/Graphic.h"

namespace Ruinfield {

inline void SetAlpha(engine::ui::Graphic& g, float a) {
    engine::Color c = g.color();
    c.w = a;
    g.setColor(c);
}

// Dropped with the graphic.
inline engine::Tween FadeGraphic(engine::ui::Graphic& g, float end, float duration) {
    engine::Ref<engine::ui::Graphic> ref(&g);
    return engine::Tweens::to(engine::Delegate<float()>(g, [ref] { return ref ? ref->color().w : 0.0f; }),
                              engine::Action<float>(g,
                                                    [ref](float a) {
                                                        if (ref) SetAlpha(*ref, a);
                                                    }),
                              end, duration)
        .setTarget(g);
}

}  // namespace Ruinfield

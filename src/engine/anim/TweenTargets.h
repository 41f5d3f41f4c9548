// Small interfaces through which tweens and bone animations drive canvas elements: alpha,
// anchored position and tint. Canvas graphics, groups and rectangles implement them.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// What canvas graphics and canvas groups offer to fades.
class IFadeable {
public:
    virtual ~IFadeable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

// What canvas rectangles offer to anchored-position tweens.
class IAnchored {
public:
    virtual ~IAnchored() = default;
    virtual Vec2 anchoredPosition() const = 0;
    virtual void setAnchoredPosition(Vec2 p) = 0;
};

// What tinted graphics offer to colour keys of bone animations.
class IColored {
public:
    virtual ~IColored() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine

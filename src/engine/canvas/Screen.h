// The screen as the UI sees it: a portrait screen 1080 logical pixels wide, origin bottom
// left, whatever the window's real size, and the part of it that is safe from notches.
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Screen {
public:
    static constexpr float kLogicalWidth = 1080;

    // Logical size: 1080 wide, and as tall as the window's shape makes it.
    static float width();
    static float height();
    static Vec2 size() { return {width(), height()}; }
    // The window's real pixels, which the UI is drawn at.
    static int pixelWidth();
    static int pixelHeight();
    // Real pixels per logical pixel.
    static float pixelScale();
    // The host tells the window's size; a safe area not set since follows it.
    static void setPixelSize(int width, int height);

    // A position as the input reports it (real pixels, origin bottom left) in logical pixels.
    static Vec2 fromInput(Vec2 pixels) { return pixels / pixelScale(); }

    // The safe area in logical pixels; the whole screen unless the device says otherwise.
    static Rect safeArea();
    static void setSafeArea(Rect logical);
    static void clearSafeArea();

    // Back to a 1080 x 1920 window with no unsafe border.
    static void reset();
};

}  // namespace engine::ui

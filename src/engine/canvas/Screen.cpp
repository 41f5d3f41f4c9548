/*
 * Keeps the window's pixel size and an optional safe area in state shared by the static functions,
 * and works out the logical height, the scale and the default safe area from it on each call.
 */
#include "engine/canvas/Screen.h"

#include <algorithm>
#include <optional>

namespace engine::ui {

namespace {
int g_pixelWidth = 1080;
int g_pixelHeight = 1920;
std::optional<Rect> g_safeArea;
}  // namespace

float Screen::width() {
    return kLogicalWidth;
}
float Screen::height() {
    return kLogicalWidth * static_cast<float>(g_pixelHeight) / static_cast<float>(g_pixelWidth);
}
int Screen::pixelWidth() {
    return g_pixelWidth;
}
int Screen::pixelHeight() {
    return g_pixelHeight;
}
float Screen::pixelScale() {
    return static_cast<float>(g_pixelWidth) / kLogicalWidth;
}

void Screen::setPixelSize(int w, int h) {
    // At least 1, since height() divides by the width and fromInput() by the scale.
    g_pixelWidth = std::max(1, w);
    g_pixelHeight = std::max(1, h);
}

Rect Screen::safeArea() {
    return g_safeArea.value_or(Rect{0, 0, width(), height()});
}
void Screen::setSafeArea(Rect logical) {
    g_safeArea = logical;
}
void Screen::clearSafeArea() {
    g_safeArea.reset();
}

void Screen::reset() {
    g_pixelWidth = 1080;
    g_pixelHeight = 1920;
    g_safeArea.reset();
}

}  // namespace engine::ui

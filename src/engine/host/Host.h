// The desktop window and the loop that drives the engine.
//
// Opens a resizable, HiDPI-aware window with an OpenGL ES 3.0 context, or a headless
// offscreen context of a fixed size for tools and tests, and turns the desktop's events into
// the engine's: the mouse is the first finger, the wheel a pinch, Escape the back key, losing
// focus a pause, and closing the window, SIGINT or SIGTERM a quit.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Renderer;
class Runtime;
struct HostWindow;

struct HostOptions {
    std::string title = "Ruinfield";
    // The window's size in logical pixels, or the frame's size in pixels when headless.
    int width = 540;
    int height = 960;
    bool headless = false;
    bool vsync = true;
};

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the window and its context: an empty text on success, otherwise one line that
    // says what went wrong.
    std::string open(const HostOptions& options);
    void close();
    bool isOpen() const;
    bool headless() const;

    // The drawable size in real pixels.
    int drawableWidth() const;
    int drawableHeight() const;

    // Adds the renderer to the runtime (once) and the render asset loaders; returns it.
    Renderer& attach(Runtime& runtime);

    // Runs frames until a quit: paced to the application's target frame rate.
    void run(Runtime& runtime);
    // One frame without pacing, for a virtual clock: events, the frame, the swap. False once
    // a quit has been asked for (the quit is then already announced).
    bool step(Runtime& runtime, bool draw = true);
    // Feeds the pending desktop events to the runtime's input and application.
    void pumpEvents(Runtime& runtime);
    bool quitting() const { return quitting_; }

    // Whether SIGINT or SIGTERM arrived.
    static bool signalled();

private:
    void quit(Runtime& runtime);
    std::unique_ptr<HostWindow> w_;
    bool quitting_ = false;
    bool quitAnnounced_ = false;
    int screenSleep_ = -1;  // last state given to the screen saver
};

}  // namespace engine

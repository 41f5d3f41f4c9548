/*
 * Opens an SDL window with an OpenGL ES context, turns SDL events into engine input and
 * application state, and drives the frames. `open` must succeed before `step` or `run` does
 * anything; each step attaches the renderer, drains the events, runs a frame and swaps. Close
 * events, signals and the application's own request all end in `quitting_`, and `quit` announces
 * that once. The signal flag and the count of SDL users are shared by all hosts in the process.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {
// A signal handler may portably write little more than a flag of this type, so the handler just
// sets it and `pumpEvents` later turns it into a quit.
volatile std::sig_atomic_t g_signalled = 0;
extern "C" void onSignal(int) {
    g_signalled = 1;
}
// Counts the opens that hold SDL's video system: it starts when the count leaves 0 and stops when
// it returns there. A return from `open` after the increment must give its count back, or the
// system would never stop.
int g_sdlUsers = 0;
}  // namespace

// `winW` and `winH` are logical units, `drawW` and `drawH` real pixels. On a display scaled by 2,
// a window 540 wide has a drawable 1080 wide.
struct HostWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    int drawW = 0, drawH = 0;
    int winW = 0, winH = 0;
};

Host::Host() = default;

Host::~Host() {
    close();
}

bool Host::signalled() {
    return g_signalled != 0;
}

// Works on a local window and moves it into `w_` only at the end, so a failed open leaves the host
// closed and free to try again.
std::string Host::open(const HostOptions& options) {
    if (w_) return "the host is already open";
    auto w = std::make_unique<HostWindow>();
    w->headless = options.headless;
    // Without this SDL would install its own SIGINT and SIGTERM handlers; it has to be set before
    // the video system starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.headless) {
        // A hint of normal priority loses to the SDL_VIDEODRIVER environment variable, so only an
        // override makes headless independent of it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops the override that an earlier headless open in this process may have left behind.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Without a display SDL's drivers would print their own complaints before falling
        // back; say it once, here, unless a driver was asked for by name.
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!chosen || !*chosen) && (!display || !*display) && (!wayland || !*wayland))
            return "no display: cannot open a window (is DISPLAY set?)";
    }
    if (g_sdlUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string why = SDL_GetError();
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // With no display this is reached only if a driver was named, since the check above has
        // already returned otherwise.
        if (!options.headless && (!display || !*display) && (!wayland || !*wayland))
            return "no display: cannot open a window (is DISPLAY set?)";
        return "cannot start the video system: " + why;
    }
    ++g_sdlUsers;
    if (!options.headless) {
        // With nothing to show a window on, SDL falls back to drivers that draw nowhere; a
        // window is only wanted there when asked for by name.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // This also refuses a window while a headless host keeps the offscreen driver running,
        // because the video system is not started a second time.
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
            !(asked && driver == asked)) {
            if (--g_sdlUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return "no display: cannot open a window (is DISPLAY set?)";
        }
    }

    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // The frame is drawn (and multisampled) offscreen and copied to the window, so the
    // window's own buffer needs no samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!w->window) {
        const std::string why = SDL_GetError();
        if (--g_sdlUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "cannot open a window: " + why;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        // The text is copied before the cleanup, as later SDL calls may replace it.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(w->window);
        if (--g_sdlUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "cannot make an OpenGL ES 3.0 context: " + why;
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // The swap interval belongs to the current context, so this must follow making it current.
    if (!options.headless) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_GetWindowSize(w->window, &w->winW, &w->winH);
    SDL_GL_GetDrawableSize(w->window, &w->drawW, &w->drawH);
    if (w->drawW <= 0 || w->drawH <= 0) {
        w->drawW = options.width;
        w->drawH = options.height;
    }
    // Forgets a signal from an earlier session, which would otherwise end the new one at its first
    // pump.
    g_signalled = 0;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    w_ = std::move(w);
    quitting_ = false;
    quitAnnounced_ = false;
    return {};
}

void Host::close() {
    if (!w_) return;
    // Runs first, while the context still exists; after that the context goes before its window,
    // and the video system last.
    gpu::releaseAll();
    SDL_GL_MakeCurrent(w_->window, nullptr);
    SDL_GL_DeleteContext(w_->context);
    SDL_DestroyWindow(w_->window);
    w_.reset();
    if (--g_sdlUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Host::isOpen() const {
    return w_ != nullptr;
}
bool Host::headless() const {
    return w_ && w_->headless;
}
int Host::drawableWidth() const {
    return w_ ? w_->drawW : 0;
}
int Host::drawableHeight() const {
    return w_ ? w_->drawH : 0;
}

// Finding an existing renderer makes repeated calls harmless, which `step` relies on. A new
// renderer takes the drawable size of this moment; later changes reach it through the resize
// events.
Renderer& Host::attach(Runtime& runtime) {
    if (Renderer* r = runtime.system<Renderer>()) return *r;
    registerRenderAssetLoaders(runtime.assets());
    Renderer& r = runtime.addSystem<Renderer>(drawableWidth(), drawableHeight());
    // Headless frames are only read back.
    r.setPresent(!headless());
    return r;
}

namespace {
// Window coordinates are logical, from the top; the engine's are pixels of the frame, from the
// bottom. `left` is where the frame begins in the window's pixels.
Vec2 toScreen(const HostWindow& w, int left, int x, int y) {
    // With a 540x960 window, a 1080x1920 drawable and `left` 100, a click at (270, 240) becomes x
    // = 270 * 2 - 100 = 440 and y = 1920 - 240 * 2 = 1440. A window size of 0 gives a scale of 1
    // instead of a division by zero.
    const float sx = w.winW > 0 ? static_cast<float>(w.drawW) / static_cast<float>(w.winW) : 1.0f;
    const float sy = w.winH > 0 ? static_cast<float>(w.drawH) / static_cast<float>(w.winH) : 1.0f;
    return {static_cast<float>(x) * sx - static_cast<float>(left),
            static_cast<float>(w.drawH) - static_cast<float>(y) * sy};
}
}  // namespace

void Host::pumpEvents(Runtime& runtime) {
    if (!w_) return;
    Input& input = runtime.input();
    Application& app = runtime.app();
    const Renderer* renderer = runtime.system<Renderer>();
    // Sizes and the left edge are read at each call, so a click that follows a resize in the same
    // batch uses the new sizes.
    const auto at = [&](int x, int y) { return toScreen(*w_, renderer ? renderer->screenLeft() : 0, x, y); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitting_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quitting_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The release may go to another window once focus is lost, so the fingers
                        // are ended here rather than left down.
                        input.cancelPointers();
                        app.setPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        app.setPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        SDL_GetWindowSize(w_->window, &w_->winW, &w_->winH);
                        SDL_GL_GetDrawableSize(w_->window, &w_->drawW, &w_->drawH);
                        if (Renderer* r = runtime.system<Renderer>()) r->resize(w_->drawW, w_->drawH);
                        break;
                    default:
                        break;
                }
                break;
                // A touch screen's first finger arrives as the mouse too, so both are finger 0.
                // In the background nothing is pressed (the game would meet it on its return);
                // what lets go and where the pointer is still count.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !app.paused())
                    input.pointerDown(0, at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.pointerUp(0, at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.pointerMove(0, at(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (app.paused()) break;
                // A flipped wheel reports the opposite sign, so -0.5 becomes 0.5 and the pinch
                // keeps one direction on either setting.
                const float amount =
                    e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                input.pinch(amount);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat && !app.paused()) input.keyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.keyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                if (!app.paused()) input.typeText(e.text.text);
                break;
            default:
                break;
        }
    }
    if (g_signalled) quitting_ = true;
    if (app.quitRequested()) quitting_ = true;
    // `screenSleep_` starts at -1, which matches neither state, so the first pump always applies
    // the setting and later ones only a change.
    const int sleep = app.screenSleep ? 1 : 0;
    if (sleep != screenSleep_) {
        screenSleep_ = sleep;
        if (sleep) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }
}

void Host::quit(Runtime& runtime) {
    if (quitAnnounced_) return;
    quitAnnounced_ = true;
    runtime.app().notifyQuit();
}

bool Host::step(Runtime& runtime, bool draw) {
    if (!w_) return false;
    attach(runtime);
    pumpEvents(runtime);
    if (quitting_) {
        quit(runtime);
        return false;
    }
    // In the background no frame runs and the window keeps what it last showed.
    if (runtime.frame(draw) && draw && !w_->headless) SDL_GL_SwapWindow(w_->window);
    // The game may ask to quit during the frame; checking here ends the loop now instead of at the
    // next step.
    if (runtime.app().quitRequested()) {
        quitting_ = true;
        quit(runtime);
        return false;
    }
    return true;
}

void Host::run(Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (step(runtime, true)) {
        const int fps = runtime.app().targetFrameRate;
        if (fps <= 0) continue;
        // The deadline advances from the last deadline, not from now, so small delays do not add
        // up. At 60 frames a second it moves 16.7 ms: a frame of 10 ms sleeps about 6.7 ms, while
        // one of 20 ms sleeps not at all and the next has 3.3 ms less.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else if (now - next > std::chrono::milliseconds(250)) {
            next = now;  // far behind after a stall: do not try to catch up
        }
    }
}

}  // namespace engine

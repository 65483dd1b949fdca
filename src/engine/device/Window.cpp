/*
 * Runs the SDL window, its OpenGL ES context and the device's input. Open and OpenOffscreen start
 * SDL and share Create, which leaves the handles with Native to release. PumpEvents passes SDL's
 * events on to Input, with positions converted to game units through Screen, then brings Screen
 * and text entry up to date. Draw, SaveScreenshot and Present work on the same framebuffer, so a
 * screenshot belongs between the other two.
 */
#include "engine/device/Window.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

namespace Velk {
namespace {

// LastFinger starts from this number and is raised before use, so the first finger is 1 and no
// touch is taken for the mouse.
constexpr int MouseFinger = 0;

// Keys are taken by their place on the keyboard, so that WASD stays a cross on every layout.
std::optional<eKey> ToKey(SDL_Scancode code)
{
    // A run maps Count neighbouring scancodes to as many neighbouring keys, so eKey must keep A to
    // Z, Digit1 to Digit9 and F1 to F5 in SDL's order.
    struct Run {
        SDL_Scancode First;
        eKey Key;
        int Count = 1;
    };
    constexpr Run Runs[]{
        {SDL_SCANCODE_A, eKey::A, 26},
        {SDL_SCANCODE_1, eKey::Digit1, 9},
        {SDL_SCANCODE_0, eKey::Digit0},
        {SDL_SCANCODE_F1, eKey::F1, 5},
        {SDL_SCANCODE_SPACE, eKey::Space},
        {SDL_SCANCODE_RETURN, eKey::Enter},
        {SDL_SCANCODE_KP_ENTER, eKey::Enter},
        {SDL_SCANCODE_ESCAPE, eKey::Escape},
        {SDL_SCANCODE_AC_BACK, eKey::Escape},
        {SDL_SCANCODE_TAB, eKey::Tab},
        {SDL_SCANCODE_BACKSPACE, eKey::Backspace},
        {SDL_SCANCODE_DELETE, eKey::Delete},
        {SDL_SCANCODE_LEFT, eKey::Left},
        {SDL_SCANCODE_RIGHT, eKey::Right},
        {SDL_SCANCODE_UP, eKey::Up},
        {SDL_SCANCODE_DOWN, eKey::Down},
        {SDL_SCANCODE_HOME, eKey::Home},
        {SDL_SCANCODE_END, eKey::End},
        {SDL_SCANCODE_LSHIFT, eKey::Shift},
        {SDL_SCANCODE_RSHIFT, eKey::Shift},
        {SDL_SCANCODE_LCTRL, eKey::Control},
        {SDL_SCANCODE_RCTRL, eKey::Control},
        {SDL_SCANCODE_LALT, eKey::Alt},
        {SDL_SCANCODE_RALT, eKey::Alt},
    };
    // SDL_SCANCODE_D lies three past A, so it gives the key three past eKey::A. A code in no run
    // gives nullopt, which HandleKey drops.
    for (const auto& [first, key, count] : Runs)
        if (code >= first && code < first + count)
            return static_cast<eKey>(ToInt(key) + (code - first));
    return std::nullopt;
}

IVec2 FitToDisplay()
{
    SDL_Rect usable{0, 0, 540, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Rounding down to a multiple of 16 makes the 9:16 width come out whole: a usable height of
    // 1080 gives 972, then 960, and so a window of 540x960.
    const int height = std::min(usable.h * 9 / 10, 1920) / 16 * 16;
    return {height * 9 / 16, height};
}

Vec2 ToScreen(Vec2 windowPixels) { return Engine::Get<Screen>().FromWindow(windowPixels); }

} // namespace

struct Window::Native {
    // Handles can still be null here when Create failed halfway. The context goes before its
    // window, and SDL_Quit comes last because the calls above it need SDL running.
    ~Native()
    {
        if (Vibrator)
            SDL_HapticClose(Vibrator);
        if (Context)
            SDL_GL_DeleteContext(Context);
        if (Handle)
            SDL_DestroyWindow(Handle);
        SDL_Quit();
    }

    IVec2 Size() const
    {
        IVec2 size;
        SDL_GetWindowSize(Handle, &size.x, &size.y);
        return size;
    }

    void Dispatch(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void FollowScreen();
    void FollowTextEntry();

    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
    SDL_Haptic* Vibrator = nullptr;
    Vec2 Mouse;
    // The touches that are down now, from SDL's id to the number that Input knows them by.
    std::map<SDL_FingerID, int> Fingers;
    int LastFinger = MouseFinger;
    std::optional<IVec2> RequestedSize;
    std::optional<Rect> TextEntry;
};

void Window::Native::Dispatch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Device::Quit(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        Mouse = ToScreen({event.button.x, event.button.y});
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Push(TouchEvent{event.button.state ? eTouchPhase::Began : eTouchPhase::Ended, MouseFinger, Mouse});
        break;
    case SDL_MOUSEMOTION:
        Mouse = ToScreen({event.motion.x, event.motion.y});
        // Without the left button a movement only updates the stored position, which wheel events
        // are sent with.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::Push(TouchEvent{eTouchPhase::Moved, MouseFinger, Mouse});
        break;
    case SDL_MOUSEWHEEL: Input::Push(WheelEvent{event.wheel.preciseY, Mouse}); break;
    case SDL_TEXTINPUT: Input::Push(TextEvent{event.text.text}); break;
    // The flag marks text that an input method is still composing.
    case SDL_TEXTEDITING: Input::Push(TextEvent{event.edit.text, true}); break;
    default: break;
    }
}

void Window::Native::HandleKey(const SDL_KeyboardEvent& event)
{
    const std::optional<eKey> key = ToKey(event.keysym.scancode);
    if (key == eKey::F2 && event.state && !event.repeat)
        Engine::Get<Screen>().TurnDevice();
    else if (key)
        Input::Push(KeyEvent{*key, event.state == SDL_PRESSED, event.repeat != 0});
}

void Window::Native::HandleFinger(const SDL_TouchFingerEvent& event)
{
    const eTouchPhase phase = event.type == SDL_FINGERDOWN ? eTouchPhase::Began
                              : event.type == SDL_FINGERUP ? eTouchPhase::Ended
                                                           : eTouchPhase::Moved;
    // Numbers count up and are not reused, so a new touch differs from an ended one even when SDL
    // gives it the same id.
    if (phase == eTouchPhase::Began)
        Fingers[event.fingerId] = ++LastFinger;
    // A finger whose start was not seen is ignored. SDL gives finger positions as shares of the
    // window from 0 to 1, so they are scaled to pixels first.
    if (const auto finger = Fingers.find(event.fingerId); finger != Fingers.end())
        Input::Push(TouchEvent{phase, finger->second, ToScreen(Vec2(event.x, event.y) * Vec2(Size()))});
    if (phase == eTouchPhase::Ended)
        Fingers.erase(event.fingerId);
}

// A window manager may refuse a size, so each is asked for only once.
void Window::Native::FollowScreen()
{
    Screen& screen = Engine::Get<Screen>();
    screen.SetWindowSize(Size());
    const IVec2 wanted = screen.WantedWindowSize();
    if (std::exchange(RequestedSize, wanted) != wanted && wanted != Size())
        SDL_SetWindowSize(Handle, wanted.x, wanted.y);
}

void Window::Native::FollowTextEntry()
{
    // The exchange stores the new entry and returns the old one, so SDL is called only when
    // something changed.
    if (std::exchange(TextEntry, Input::TextEntry()) == Input::TextEntry())
        return;
    if (!TextEntry)
        return SDL_StopTextInput();
    // SDL expects window pixels, so the entry is scaled from game units and shifted past the bars.
    const IVec2 corner = IVec2(TextEntry->Min * Screen::PixelsPerUnit()) + Screen::GetViewport().Origin;
    const IVec2 size(TextEntry->Size() * Screen::PixelsPerUnit());
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Window::Window() : _native(std::make_unique<Native>()) {}
Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Open(const std::string& title, std::optional<IVec2> size)
{
    // Keeps SDL from making mouse events out of touches, which would reach Input twice: as a
    // finger and as MouseFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return Fail("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return Fail("There is no display to open a window on: {}", SDL_GetError());
    // SDL may settle for its offscreen driver when no other works. That counts as having no
    // display, unless the environment named a driver.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        return Fail("There is no display to open a window on");

    // FitToDisplay is evaluated even when a size is given, and it needs the video subsystem that
    // was started above.
    Result<std::unique_ptr<Window>> window = Create(title, size.value_or(FitToDisplay()), SDL_WINDOW_RESIZABLE);
    if (!window)
        return window;
    Native& native = *(*window)->_native;
    SDL_SetWindowMinimumSize(native.Handle, 180, 180);
    // SDL can start with text input switched on. It stays off until FollowTextEntry finds an
    // entry.
    SDL_StopTextInput();
    // Vibration is optional: with no device Vibrator stays null and Vibrate does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
        native.Vibrator = SDL_HapticOpen(0);
    if (native.Vibrator)
        SDL_HapticRumbleInit(native.Vibrator);
    return window;
}

Result<std::unique_ptr<Window>> Window::OpenOffscreen(IVec2 size)
{
    // The override priority wins over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the program, where SDL would otherwise turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return Fail("Cannot draw off screen: {}", SDL_GetError());
    // A square of the longer side: 1080x1920 gets 1920x1920, which holds 1920x1080 as well.
    return Create("", IVec2(std::max(size.x, size.y)), SDL_WINDOW_HIDDEN);
}

Result<std::unique_ptr<Window>> Window::Create(const std::string& title, IVec2 size, unsigned flags)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // These attributes act on what is created afterwards, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    std::unique_ptr<Window> window(new Window);
    Native& native = *window->_native;
    native.Handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | flags);
    native.Context = native.Handle ? SDL_GL_CreateContext(native.Handle) : nullptr;
    if (!native.Context)
        return Fail("Cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    // The game paces its own frames, at rates that a display's need not be a multiple of.
    SDL_GL_SetSwapInterval(0);
    return window;
}

IVec2 Window::Size() const { return _native->Size(); }

void Window::ShowError(const std::string& text)
{
    if (!isatty(STDERR_FILENO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(_native->Handle), text.c_str(),
                                 _native->Handle);
}

void Window::SetIcon(const Path& picture)
{
    if (SDL_Surface* icon = IMG_Load(picture.c_str())) {
        SDL_SetWindowIcon(_native->Handle, icon);
        // SDL keeps its own copy of the icon, so the surface can go at once. A picture that fails
        // to load leaves the icon as it was.
        SDL_FreeSurface(icon);
    }
}

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        _native->Dispatch(event);
    // Screen comes before the text entry, whose place in the window is worked out from the
    // viewport.
    _native->FollowScreen();
    _native->FollowTextEntry();
}

void Window::Draw()
{
    const auto [origin, size] = Screen::GetViewport();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size.x, size.y);
    // glClear is not bound by glViewport, so the bars around the game turn black too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Engine::Current().Draw();
}

// Waiting for the picture keeps a slow renderer from queueing up frames, and the input lag that comes with them.
void Window::Present()
{
    SDL_GL_SwapWindow(_native->Handle);
    glFinish();
}

Status Window::SaveScreenshot(const Path& png) const
{
    const auto [origin, size] = Screen::GetViewport();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first and an image starts at the top, so rows are swapped in
    // pairs. The middle row of an odd height stays put.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels[top * size.x], &pixels[(top + 1) * size.x], &pixels[bottom * size.x]);

    // The surface only borrows the pixels, so the vector has to outlive it. XBGR8888 names the
    // order within a 32-bit value, which on a little-endian machine means the bytes R, G, B and
    // one that is ignored.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    // Writing an empty file first lets an unusable path come back as WriteFile's own failure.
    if (const Status prepared = WriteFile(png, {}); !prepared)
        return prepared;
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
        return Fail("Cannot write {}: {}", png.string(), SDL_GetError());
    return {};
}

void Window::KeepAwake(bool isKeptAwake) { isKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::Vibrate(std::chrono::milliseconds duration)
{
    // Plays at full strength. A duration of zero or less stops a rumble that is still running.
    if (_native->Vibrator && duration.count() > 0)
        SDL_HapticRumblePlay(_native->Vibrator, 1, static_cast<Uint32>(duration.count()));
    else if (_native->Vibrator)
        SDL_HapticRumbleStop(_native->Vibrator);
}

bool Window::OpenAddress(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

} // namespace Velk

#include "engine/input/EventPump.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <csignal>
#include <utility>

namespace engine {
namespace {

/// By position, so that W, A, S and D form a cross on every keyboard layout.
Key keyAt(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::BACK;
    case SDL_SCANCODE_BACKSPACE: return Key::BACKSPACE;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::ENTER;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    default: return Key::NONE;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const Key key = keyAt(event.keysym.scancode);
    if (key != Key::NONE && (!event.repeat || key == Key::BACKSPACE))
        input().key(key, event.state == SDL_PRESSED);
}

/// While text input is on, a Chinese input method takes W, A, S and D for the start of a word.
void matchTextInput() {
    if (const bool wanted = input().wantsText(); wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

volatile std::sig_atomic_t terminationAsked = 0;

extern "C" void onTerminationSignal(int /*signal*/) {
    terminationAsked = 1;
}

} // namespace

void EventPump::catchTermination() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

void EventPump::poll() {
    if (terminationAsked != 0) {
        terminationAsked = 0;
        if (onTerminate)
            onTerminate();
    }
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    deliverMotion();
    matchTextInput();
}

void EventPump::wait(double seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (onClose)
            onClose();
        break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().text(event.text.text); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event); break;
    default: break;
    }
}

void EventPump::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouches(); break;
    default: break;
    }
}

void EventPump::setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) != minimised && onMinimise)
        onMinimise(minimised);
}

void EventPump::handleMouse(const SDL_Event& event) {
    // SDL mirrors real touches as mouse events; `which` lies at the same place in all three kinds.
    if (event.motion.which == SDL_TOUCH_MOUSEID)
        return;
    // The middle of the window's point under the pointer: the edge between two points may be the edge between two
    // things on the screen, and the point beside it belongs to one of them alone.
    const auto worldPoint = [this](int x, int y) {
        return window_.toWorld({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };

    if (event.type == SDL_MOUSEMOTION) {
        pointer_ = worldPoint(event.motion.x, event.motion.y);
        pointerMoved_ = true;
        return;
    }
    deliverMotion();
    if (event.type == SDL_MOUSEWHEEL) {
        input().wheel(pointer_, event.wheel.preciseY);
        return;
    }

    pointer_ = worldPoint(event.button.x, event.button.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Finger finger[] = {{MOUSE_FINGER, pointer_}};
    switch (event.button.button) {
    case SDL_BUTTON_LEFT:
        down ? input().touchesBegan(finger) : input().touchesEnded(finger);
        input().mouseButton(pointer_, MouseButton::LEFT, down);
        break;
    case SDL_BUTTON_RIGHT: input().mouseButton(pointer_, MouseButton::RIGHT, down); break;
    case SDL_BUTTON_MIDDLE: input().mouseButton(pointer_, MouseButton::MIDDLE, down); break;
    default: break;
    }
}

void EventPump::handleFinger(const SDL_Event& event) {
    const bool begins = event.type == SDL_FINGERDOWN;
    RealFinger* real = std::ranges::find_if(fingers_, [&](const RealFinger& finger) {
        return begins ? !finger.down : finger.down && finger.systemId == event.tfinger.fingerId;
    });
    if (real == std::end(fingers_))
        return;

    const Vec2 position = window_.toWorld(window_.size().at({event.tfinger.x, event.tfinger.y}));
    if (event.type == SDL_FINGERMOTION) {
        real->position = position;
        real->moved = true;
        return;
    }
    deliverMotion();
    *real = {event.tfinger.fingerId, position, begins};
    const Finger finger[] = {{static_cast<int>(real - fingers_) + 1, position}};
    begins ? input().touchesBegan(finger) : input().touchesEnded(finger);
}

/// Motion is gathered and sent as one event: a pinch then moves both fingers together, and a mouse that reports a
/// thousand times a second costs no more than one that reports sixty.
void EventPump::deliverMotion() {
    std::vector<Finger> moved;
    for (int i = 0; i < LAST_REAL_FINGER; ++i)
        if (std::exchange(fingers_[i].moved, false))
            moved.push_back({i + 1, fingers_[i].position});
    if (pointerMoved_)
        moved.push_back({MOUSE_FINGER, pointer_});

    input().touchesMoved(moved);
    if (std::exchange(pointerMoved_, false))
        input().mouseMoved(pointer_);
}

} // namespace engine

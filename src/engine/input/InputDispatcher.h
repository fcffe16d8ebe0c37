#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Listeners.h"

#include <optional>
#include <vector>

namespace engine {

class Node;

/// Where a finger is, in world points.
struct Finger {
    int id = 0;
    Vec2 position;
};

/// Delivers the player's input to the listeners of the running scene, front-most first. Nothing is delivered while
/// the scene changes, and a finger that was down then is not heard of again.
///
/// After a screen or something that covered it comes up, presses are held for `HOLD_SECONDS`: a finger, key or mouse
/// button pressed then is not heard of until it is let go, since it was meant for what lay there before. A screen that
/// comes up by an animation holds presses while it does and for `HOLD_SECONDS` after it has come, so that the rule is
/// the same whichever way it came. After something that covered part of the screen goes away, the presses held for
/// `HOLD_SECONDS` are those meant for it: keys, and a finger or button that goes down again where the last press was,
/// as the second press of a reflex double press does; a press aimed elsewhere is meant for what now shows there.
/// Back (Escape) pressed while a finger is down cancels the finger, as a lost focus does, and is not heard of either.
/// Back acts when it comes up, so one that was down when something went away is not heard coming up: it was pressed
/// for what went, and the hold would come too late for it.
///
/// What cannot be taken back (starting the battle, leaving a screen, ending the editing) waits longer: a press that
/// falls where something covered the screen in the last `DELIBERATE_SECONDS` does not reach it
/// (`Widget::setDeliberate`).
class InputDispatcher {
public:
    /// Longer than the second press of a reflex double press, which follows the first by 0.15 to 0.4 s, and shorter
    /// than a deliberate press on what the player sees coming up, which must be looked for first.
    static constexpr double HOLD_SECONDS = 0.4;
    /// How far from the last press the second press of a double press falls, at the most: within one button.
    static constexpr float HOLD_REACH = 48;
    /// Longer than a press made out of habit where a dialog's button was, which players made up to half a second after
    /// the dialog went, expecting it still there; shorter than seeing that it has gone, finding what now shows there
    /// and choosing to press it, which players did from 0.8 s on.
    static constexpr double DELIBERATE_SECONDS = 0.7;
    /// The same for a dialog that goes by another's doing (a dialog's Done that closes the one beneath it too), and
    /// where the press that closed a dialog fell: the player who expects it still there pressed where its Done had
    /// been up to a second and a half after.
    static constexpr double UNSEEN_CLOSE_SECONDS = 2.5;
    /// How long before a cover leaves the press that closed it may have gone down.
    static constexpr double CLOSING_PRESS_SECONDS = 2;

    void touchesBegan(std::span<const Finger> fingers);
    void touchesMoved(std::span<const Finger> fingers);
    void touchesEnded(std::span<const Finger> fingers);
    void touchesCancelled(std::span<const Finger> fingers);
    /// Cancels every finger that is down, as when the window loses the focus.
    void cancelTouches();

    /// Something that covered `area` of the screen (in world points) has gone away: keys and presses where the last one
    /// was are held from now for `HOLD_SECONDS`, and a deliberate press where the press that closed it fell for
    /// `UNSEEN_CLOSE_SECONDS`.
    void coverLeft(const Rect& area = EVERYWHERE);
    /// Another screen has taken the place of the one that was pressed: every press is held from now for
    /// `HOLD_SECONDS`, deliberate ones too, and no longer.
    void screenChanged();
    /// Something came up over the screen: presses are held from now for `HOLD_SECONDS`, since one made then was meant
    /// for what lay there before, as the second press of a double press is.
    void coverArrived();
    /// A screen comes up over `seconds`: presses are held until `HOLD_SECONDS` after it has.
    void holdWhileArriving(double seconds);
    /// Whether a key would be held now, or a press at that world point.
    [[nodiscard]] bool isHolding(std::optional<Vec2> at = std::nullopt) const;
    /// Something that covers `area` goes away by another's doing: deliberate presses there are taken without effect
    /// for `UNSEEN_CLOSE_SECONDS` from now.
    void coverClosedByAnother(const Rect& area);
    /// What lies in `area` moves for `seconds`, as a list that glides: a deliberate press there, which may land on what
    /// has just come under the finger, is taken without effect until `HOLD_SECONDS` after it has settled.
    void settling(const Rect& area, double seconds);
    /// Whether something that covered the world point went away less than `DELIBERATE_SECONDS` ago, or less than
    /// `UNSEEN_CLOSE_SECONDS` ago by another's doing.
    [[nodiscard]] bool wasCoveredLately(Vec2 point) const { return coveredFor(point) > 0; }
    /// For how much longer a deliberate press at the world point is taken without effect for what covered it; 0 once
    /// it is heard.
    [[nodiscard]] double coveredFor(Vec2 point) const;

    static constexpr Rect EVERYWHERE{-1e9f, -1e9f, 2e9f, 2e9f};

    void key(Key key, bool down);
    void text(std::string_view typed);
    /// Says whether `node` is waiting for typed text.
    void setTyping(const Node& node, bool typing);
    /// Whether a node of the running scene is. Only then may the desktop's input method have the keys.
    [[nodiscard]] bool wantsText() const;

    void mouseButton(Vec2 position, MouseButton button, bool down);
    void mouseMoved(Vec2 position);
    /// Whether a listener took the turn.
    bool wheel(Vec2 position, float notches);
    /// What lies under the resting pointer has moved (a list glides after a wheel turn): the pointer is heard again
    /// where it last was, so that the hover look goes with it.
    void pointerStill();

    /// The touch of a finger that is down; null for any other.
    [[nodiscard]] const Touch* touch(int id) const;
    /// Whether a finger is down, counting one that went down before the scene changed and is no longer delivered.
    [[nodiscard]] bool isFingerDown() const { return !contacts_.empty() || !unheard_.empty(); }

private:
    friend class FrameDriver;
    friend class Node;

    struct Contact {
        Touch touch;
        std::vector<Node*> claimants;
        bool swallowed = false;
    };

    using OneCallback = std::function<void(const Touch&)> TouchListener::*;
    using AllCallback = std::function<void(std::span<const Touch>)> MultiTouchListener::*;

    /// Front-most first; none while the scene changes.
    static std::vector<Node*> listeningNodes();
    template <class Listener, class Callback, class... Args>
    static void broadcast(Listener Listeners::*listener, Callback Listener::*callback, Args... args);

    /// Holds keys and presses as after a cover left `area`.
    void leave(const Rect& area);
    /// Whether a finger or button that goes down there now is held, and notes it as the last press. The left button
    /// comes as a finger and then as a button at once: the button is the finger's own press, and shares its fate.
    bool holdsPress(Vec2 at, bool asButton);
    Contact* contact(int id);
    bool offer(const Touch& touch);
    void follow(std::span<const Finger> fingers, OneCallback one, AllCallback all, bool lifted);

    void forget(const Node& node);
    /// Forgets the fingers that are down, but remembers that they are until they are lifted.
    void dropTouches();
    /// Holds presses where the last one was, and a Back that is down, as after anything that went away.
    void holdAfterLeaving();
    void clearTouches() {
        contacts_.clear();
        unheard_.clear();
        heldKeys_.clear();
        heldButtons_.clear();
        backDown_ = false;
    }
    void clearHold() {
        holdUntil_ = 0;
        repeatHoldUntil_ = 0;
        covers_.clear();
    }

    struct LeftCover {
        Rect area;
        /// Until when a deliberate press there is taken without effect.
        double until = 0;
    };

    std::vector<Contact> contacts_;
    /// Fingers that are down but not delivered, until they are lifted.
    std::vector<int> unheard_;
    std::vector<const Node*> typists_;
    /// Keys and mouse buttons that went down unheard, whose release is not heard either.
    std::vector<Key> heldKeys_;
    std::vector<MouseButton> heldButtons_;
    /// Back went down and was heard, and has not come up.
    bool backDown_ = false;
    double holdUntil_ = 0;
    /// Until when a press again where the last one was is held.
    double repeatHoldUntil_ = 0;
    struct Press {
        Vec2 at;
        double clock = 0;
        bool held = false;
        /// A finger whose button has still to come, as the left button's does. The next finger at the same place and
        /// moment is another press: presses that queued up over a slow frame come at one moment.
        bool buttonToCome = false;
    };
    /// The last finger or mouse button that went down.
    std::optional<Press> lastPress_;
    /// What went away lately, while deliberate presses where it lay are taken without effect.
    std::vector<LeftCover> covers_;
    /// Where the mouse pointer was last heard of.
    std::optional<Vec2> pointer_;
};

InputDispatcher& input();

} // namespace engine

#pragma once

#include "core/scene/TransScene.h"
#include "core/text/TextId.h"
#include "engine/base/Event.h"
#include "ui/assistant/AssistantState.h"

#include <functional>

namespace vq {

class ALSSprite;
class PCButton;

inline constexpr int TAG_BACKGROUND = 12345;

/// What the menu screens share: the animated backdrop, the assistant in front of it, dialogs, and the ways out.
class MenuScreen : public engine::Layer {
public:
    static constexpr int Z_MESSAGE = 100;
    /// Just above the blur layer.
    static constexpr int Z_DIALOG = 101;

protected:
    void addBackground();
    /// The figure is in front of the screen's content, and behind it while it wanders.
    ALSSprite* addAssistant(engine::Vec2 home, AssistantState state);
    void addWanderingAssistant() { addAssistant({}, ALS_WANDER); }

    /// Shows a `MenuDialog` over a blurred picture of the screen, which goes when the dialog closes.
    void showDialog(engine::Node* dialog);
    [[nodiscard]] bool isDialogOpen() const;
    /// A notice box over the screen.
    void showNotice(TextId text);

    /// Calls `handler` whenever the back key is released while no `Modal` is open.
    void onBackKey(std::function<void()> handler);

    // Each of these first takes the backdrop away and stops the screen's update.

    void leaveFor(SceneId scene);
    void leaveForTitle();
    void quitGame();

    /// Asks the player to accept the terms. Agreeing is remembered; refusing ends the game.
    void askForConsent();

private:
    void standStill();
    static void onPrivacyCallbackOK();
    void onPrivacyCallbackCancel();

    engine::Connection hideBlurListener_;
};

/// Whether the player has ever accepted the terms.
bool hasConsent();

/// The x of the buttons at the right edge, which keep clear of a wide screen's rounded corners.
float buttonColumnX();

/// The back button, placed in the top right corner and named "button_back".
PCButton* createBackButton(std::function<void()> onClick);

} // namespace vq

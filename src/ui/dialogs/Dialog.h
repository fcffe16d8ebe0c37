#pragma once

#include "core/sound/SoundIds.h"
#include "ui/Layouts.h"
#include "ui/dialogs/Modal.h"

namespace vq {

class DialogStripe;

/// The frame of every dialog: a full-screen layout file, its centred "Panel_Main" with a striped face, a short fade-in,
/// and removal on closing. The opener adds a dialog to its screen; the dialog removes itself.
///
/// An `init` calls `loadFrame`, sets its widgets up, and ends with `addStripe`.
class Dialog : public engine::Panel, public Modal {
public:
    static constexpr float STRIPE_MARGIN = 10;
    static constexpr float FADE_SECONDS = 0.1f;

    Dialog();

    /// For dialogs that answer by callback. Set by the opener; either may stay empty.
    std::function<void()> callbackOK;
    std::function<void()> callbackCancel;

    /// Passes the opacity on to the direct children. It does not cascade, so an override may spare some of them.
    void setOpacity(std::uint8_t opacity) override;

    [[nodiscard]] engine::Panel* mainPanel() const { return mainPanel_; }

protected:
    void loadFrame(std::string_view layoutFile);
    [[nodiscard]] engine::Panel* layoutRoot() const { return root_; }

    /// A widget of the layout. Never null: a missing one is reported.
    template <class T = engine::Widget>
    T* widget(std::string_view name) const {
        return requireNode<T>(root_, name);
    }
    /// Gives the named text its caption in the language's font.
    engine::Text* setText(std::string_view name, std::string_view caption) const;
    /// Gives the named button its click handler and, unless it is empty, its title in the language's font.
    engine::Button* bindButton(std::string_view name, std::string_view title, std::function<void()> handler) const;

    void addStripe(float margin = STRIPE_MARGIN);
    /// Lays the panel's widgets and its stripe out for a new size. Its position stays.
    void resizePanel(engine::Size size);
    /// Whatever its anchor.
    void centerPanel();

    /// Plays `sound`, runs `callback` (if any) while the dialog is still in the scene, and removes the dialog.
    void close(std::function<void()> callback = {}, SoundId sound = SOUND_BUTTON_3);

    /// Fades the dialog in.
    void onEnter() override;

private:
    engine::Panel* root_ = nullptr;
    engine::Panel* mainPanel_ = nullptr;
    DialogStripe* dialogTexture_ = nullptr;
};

} // namespace vq

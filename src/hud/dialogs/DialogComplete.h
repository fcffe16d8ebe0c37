#pragma once

#include "engine/widget/Panel.h"
#include "ui/dialogs/Modal.h"

namespace vq {

class BlurLayer;

/// The result of the battle on show, over a live blur of it: the lines and time of a win, or the reason for a loss.
/// It stays until its replay or exit button changes the scene; the back key is its exit.
class DialogComplete : public engine::Panel, public Modal {
public:
    DialogComplete() : Modal(this) {}
    static DialogComplete* create(bool won, bool newLineRecord, bool newTimeRecord) {
        return engine::make<DialogComplete>(won, newLineRecord, newTimeRecord);
    }
    bool init(bool won, bool newLineRecord, bool newTimeRecord);

    void update(float dt) override;
    void onBackKey() override { onButtonExitClick(); }

    /// Where the result is shown, in world points.
    [[nodiscard]] engine::Rect panelRect() const;

private:
    /// `outcome` is "complete" or "failed", as in the names of the layout's nodes.
    engine::Node* openPanel(std::string_view outcome);
    void showWin(bool newLineRecord, bool newTimeRecord);
    void showLoss();
    void addButtons();
    void onButtonReplayClick();
    void onButtonExitClick();

    BlurLayer* blur_ = nullptr;
    engine::Node* container_ = nullptr;
    bool won_ = false;
};

} // namespace vq

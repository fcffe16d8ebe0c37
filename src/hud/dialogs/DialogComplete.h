#pragma once

#include "engine/widget/Panel.h"
#include "ui/dialogs/Modal.h"

#include <optional>
#include <vector>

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

    /// Where the result's panel stands, in world points, without the title and emblem that rise above it.
    [[nodiscard]] engine::Rect panelRect() const;
    /// What of the result must stay in sight, in world points: its panel, title and buttons.
    [[nodiscard]] engine::Rect shownRect() const;
    /// Moves the result aside, as far as the screen allows, so that a box standing at `covered` (in world points)
    /// leaves all of it in sight, and keeps it so while it grows in.
    void keepClearOf(const engine::Rect& covered);

private:
    /// `outcome` is "complete" or "failed", as in the names of the layout's nodes.
    engine::Node* openPanel(std::string_view outcome);
    void showWin(bool newLineRecord, bool newTimeRecord);
    void showLoss();
    void addButtons();
    void onButtonReplayClick();
    void onButtonExitClick();
    void moveClear();

    BlurLayer* blur_ = nullptr;
    std::optional<engine::Rect> keptClearOf_;
    /// Beside the panel, the title and the buttons.
    std::vector<const engine::Node*> parts_;
    engine::Node* container_ = nullptr;
    bool won_ = false;
};

} // namespace vq

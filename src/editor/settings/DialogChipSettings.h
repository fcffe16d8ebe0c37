#pragma once

#include "core/LiveInstance.h"
#include "editor/NormalSpeed.h"
#include "editor/settings/ParameterPanels.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class SkeletonNode;
}

namespace vq {

class DialogSingleWaypoint;
class DialogWaypoint;
class DialogWaypointDistance;
class DraggableButton;
class FlatButtonBox;
class FlatSwitch;
class RulePreview;
class ValueSlider;

/// The editor of one chip's parameters. The HUD keeps one for the whole battle, and it is in the scene only while it is
/// open. Every choice is written into the chip at once; Cancel puts back what the chip held at the opening.
class DialogChipSettings : public Dialog, public LiveInstance<DialogChipSettings> {
public:
    static DialogChipSettings* create() { return engine::make<DialogChipSettings>(); }
    DialogChipSettings();
    ~DialogChipSettings() override;
    bool init();

    /// Precedes every opening. A new chip, fresh from the palette, leaves its line on Cancel.
    void setTarget(DraggableButton* chip, bool isNew);
    [[nodiscard]] DraggableButton* target() const { return targetChip_.get(); }

    void onBackKey() override { onButtonCancelClick(); }
    /// Fades the dialog out, takes it off the scene and makes the program window ready.
    void hideDialog();
    /// A waypoint dialog's Done ends this one too. So that the player sees it go, and does not press where its Done
    /// was, it comes back with what the waypoint dialog gave it, stays this long, and fades out over as long again.
    static constexpr float SEEN_CLOSE_SECONDS = 0.3f;

    /// Whether closing should record an undo step.
    bool chipChanged = false;
    /// False while a waypoint dialog lies over this one.
    bool inputEnabled = true;

    void fadeIn();
    void fadeOut();
    /// Spares the dialogs that lie over this one.
    void setOpacity(std::uint8_t opacity) override;

    /// `tip` is in the dialog's space.
    void showGuideArrow(engine::Vec2 tip);
    void hideGuideArrow();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void listen();
    /// Calls `handler` with the event's sender for as long as the chip may still be changed.
    template <class Sender>
    void whileEditing(engine::Event<Sender>& event, void (DialogChipSettings::*handler)(Sender));
    [[nodiscard]] bool isEditing() const { return targetChip_ && isRunning() && !closing_; }
    [[nodiscard]] bool takesInput() const { return isEditing() && inputEnabled; }
    [[nodiscard]] ChipInfo& chip() const;

    void setupUI();
    /// The description and the diagram, which follow the chosen mode.
    void explainChip();
    void onButtonSelected(FlatButtonBox& box);
    void onSwitchSelected(const FlatSwitch& control);
    void onValueChanged(const ValueSlider& slider);
    void onSetWaypoint(const DialogWaypoint& dialog);
    void onSetSingleWaypoint(const DialogSingleWaypoint& dialog);
    void onSetWaypointDistance(const DialogWaypointDistance& dialog);
    /// Done, by the waypoint dialog that this one opened.
    void closeByWaypointDialog();
    void openWaypointDialog(Dialog* dialog);
    void onButtonWaypointDistanceClick();

    /// True, after telling the player so, when the chip needs a waypoint and has none.
    bool refuseMissingWaypoint();
    void onButtonDoneClick();
    void onButtonCancelClick();
    void onButtonDeleteClick();
    void beginClosing();
    void removeChip();
    void removeSelf();

    ParameterPanels panels_;
    /// The main panel's width in the layout, which a wide box of choices widens.
    float layoutWidth_ = 0;
    engine::Widget* background_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::SkeletonNode* diagram_ = nullptr;
    RulePreview* rulePreview_ = nullptr;
    engine::Node* guideArrow_ = nullptr;
    std::vector<engine::Connection> connections_;

    engine::RefPtr<DraggableButton> targetChip_;
    ChipInfo savedChipInfo_;
    std::optional<NormalSpeed> normalSpeed_;
    bool isNewChip_ = false;
    bool closing_ = false;
    /// Closing by a waypoint dialog's Done.
    bool closedByAnother_ = false;
};

} // namespace vq

#pragma once

#include "editor/waypoints/MinimapDialog.h"
#include "engine/base/Event.h"

namespace vq {

/// Edits a waypoint distance condition in place: its waypoint, its operator and its distance in tiles. Cancel puts the
/// chip back as it was.
class DialogWaypointDistance : public MinimapDialog {
public:
    /// `chip` must outlive the dialog's time in the scene.
    static DialogWaypointDistance* create(ChipInfo* chip) { return engine::make<DialogWaypointDistance>(chip); }
    bool init(ChipInfo* chip);

    /// The slider's upper end on a map of that many tiles.
    static int maxDistance(int mapWidth, int mapHeight);

protected:
    void onExit() override;

private:
    void addControls();
    void updateData();
    void onWaypointClick(char letter) override;
    [[nodiscard]] std::optional<TextId> refusal() const override;
    void sendResult() override;
    void onCancel() override;

    ChipInfo* editedChip_ = nullptr;
    ChipInfo savedChip_;
    engine::Text* expressionLabel_ = nullptr;
    /// Stands in for the chosen waypoint's button, which would hide a small circle.
    engine::Text* chosenMarker_ = nullptr;
    std::vector<engine::Connection> connections_;
};

/// Sent by Done, when the chip has a waypoint.
inline engine::Event<const DialogWaypointDistance&> EVENT_SET_WAYPOINT_DISTANCE{"EVENT_SET_WAYPOINT_DISTANCE"};

} // namespace vq

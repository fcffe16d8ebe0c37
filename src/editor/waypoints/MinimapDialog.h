#pragma once

#include "core/data/HelpTerm.h"
#include "core/text/Fonts.h"
#include "ui/dialogs/Dialog.h"

#include <map>

namespace vq {

class BaseRobot;
class Minimap;

/// What the three waypoint dialogs share: a minimap with a lettered button on every visible waypoint, Done and Cancel,
/// and taking turns with the parameter editor, which opens them as its children. Letters are character codes.
///
/// An `init` calls `loadMapFrame`, may resize the panel, and then calls `addWaypointButtons` and `addStripe`.
class MinimapDialog : public Dialog {
public:
    static constexpr engine::Size MAP_SIZE{600, 440};

    [[nodiscard]] Minimap* minimap() const { return minimap_; }
    /// Null unless the letter is that of a visible waypoint.
    [[nodiscard]] engine::Button* waypointButton(int letter) const;

    void onBackKey() override { onCancelClick(); }

protected:
    /// Above the minimap and below the buttons, once the stripe has been added.
    static constexpr int Z_OVER_MAP = 1;
    static constexpr const char* LETTER_FONT = LATIN_FACE.name;

    void loadMapFrame(std::string_view layoutFile, TextId title);
    /// Makes the panel end `spaceBelow` points under the minimap, and centres it again.
    void fitPanelToMap(float spaceBelow, float minHeight = 0);
    /// Also puts the minimap in its place.
    void addWaypointButtons();
    /// Lights the buttons of these letters, and no others.
    void markWaypoints(std::string_view letters) const;
    /// Shows how the dialog is used, unless the player has done that task before.
    void offerGuide(TutorialTask task);

    [[nodiscard]] const std::map<int, engine::Button*>& waypointButtons() const { return waypointButtons_; }
    /// The robot whose program is being edited; may be null.
    [[nodiscard]] static BaseRobot* robotOnShow();

    virtual void onWaypointClick(char letter) = 0;
    /// What to tell the player when Done comes too early; nothing when the choice is complete.
    [[nodiscard]] virtual std::optional<TextId> refusal() const = 0;
    virtual void sendResult() = 0;
    virtual void onCancel() {}

    void onEnter() override;

private:
    void onDoneClick();
    void onCancelClick();
    static void resumeEditor();

    Minimap* minimap_ = nullptr;
    std::map<int, engine::Button*> waypointButtons_;
};

} // namespace vq

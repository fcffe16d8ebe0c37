#pragma once

#include "engine/widget/Panel.h"
#include "frontend/map/MapLines.h"
#include "frontend/menu/LevelScrollView.h"

namespace engine {
class DrawNode;
class JsonView;
} // namespace engine

namespace vq {

class ButtonDataPiece;
class LevelButton;

/// The campaign's levels along a scrolling zig-zag, with the lore pieces that winning them has uncovered. It shows the
/// progress as it was when it was built, and leaves what a tap means to its owner.
class LevelMap : public engine::Panel {
public:
    struct Handlers {
        std::function<void()> back;
        std::function<void(LevelButton&)> level;
        std::function<void(const ButtonDataPiece&)> piece;
    };

    /// No piece reaches above `pieceCeiling`: there the assistant stands and talks. Nor does one touch its level.
    static LevelMap* create(Handlers handlers, float pieceCeiling) {
        return engine::make<LevelMap>(std::move(handlers), pieceCeiling);
    }
    bool init(Handlers handlers, float pieceCeiling);

    /// Brings the arrows, the fading at the sides and the lines up to date; for every frame.
    void refresh();

    /// Whether a fast scroll has begun since the last call. The touch that stops one is not meant as a tap.
    bool takeFastScroll() { return std::exchange(skipNextTouch_, false); }

    /// Stops the map where it is, for good.
    void freeze();
    /// Draws the button over all the rest of the map.
    void bringToFront(LevelButton& button);
    /// The highest that any level reaches on the screen as it drifts, wherever the map is scrolled.
    [[nodiscard]] float levelsTop() const;
    /// Where the back button and the page arrows stand, in the map's space.
    [[nodiscard]] std::vector<engine::Rect> controlAreas() const;

private:
    void addScrollView();
    void addLevels();
    void addArrows();
    /// Towards the arrow's side by the width of the view, or as far as the map goes.
    void scrollByScreen(int direction);
    void scrollToCurrentLevel();
    void addPieces();
    void addPiece(const engine::JsonView& entry);
    /// `distance` from the level, across the middle line from it, when there is room there; `above` says which side.
    [[nodiscard]] engine::Vec2 pieceHome(const LevelButton& level, float distance, float reach, bool& above) const;
    void showArrow(engine::Widget& arrow, bool shown);
    void fadeNearTheSides(engine::Widget& node) const;
    void drawLines();

    Handlers handlers_;
    float pieceCeiling_ = 0;
    LevelScrollView* scrollView_ = nullptr;
    engine::Node* backButton_ = nullptr;
    engine::Widget* leftArrow_ = nullptr;
    engine::Widget* rightArrow_ = nullptr;
    engine::DrawNode* lineNode_ = nullptr;
    std::vector<LevelButton*> levelButtons_;
    std::vector<ButtonDataPiece*> dataPieces_;
    bool skipNextTouch_ = false;

    // Kept between frames only for their storage.
    std::vector<LevelAnchor> anchors_;
    std::vector<MapLine> lines_;
};

} // namespace vq

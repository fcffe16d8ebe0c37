#pragma once

#include "editor/EditorEvents.h"
#include "editor/NormalSpeed.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class ListView;
}

namespace vq {

/// The palette that opens beside a new, blank chip. A choice fills the chip in, or hands it to the parameter editor;
/// a tap elsewhere takes it off its line. The program window is not ready until the palette has gone.
class ChipList : public Dialog {
public:
    /// From the chip's centre to the panel's side and to its top, in points.
    static constexpr float OFFSET_WIDTH = 60;
    static constexpr float OFFSET_HEIGHT = 42.5f;
    static constexpr float STRIPE_MARGIN = 3;
    static constexpr float LIST_MARGIN = 5;

    /// `chipIds` are of the request's kind, in the order to show.
    static ChipList* create(const LineOpEvent& lineOp, DraggableButton* newChip, std::vector<int> chipIds) {
        return engine::make<ChipList>(lineOp, newChip, std::move(chipIds));
    }
    ChipList();
    ~ChipList() override;
    bool init(const LineOpEvent& lineOp, DraggableButton* newChip, std::vector<int> chipIds);

    /// The item that offers the chip; null when it is not offered.
    [[nodiscard]] engine::Button* itemFor(int chipId) const;
    /// Fewer items in sight than this, or than there are, would hardly serve; the list then covers the rest of the
    /// line, and then the hint, rather than show so few. It never covers its chip.
    static constexpr int FEWEST_ITEMS = 6;

    /// That of all the items, or as much as the program window's line area allows beside, below or above the line, or
    /// failing that beside, below or above the chip.
    [[nodiscard]] float getTargetHeight() const;

    void removeSelf();
    void removeTutorialArrow();

    /// As a tap beside the list.
    void onBackKey() override { onCancelClick(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addItems();
    void fillItem(engine::Button* item, const ChipInfo& entry);
    void fitItems();
    [[nodiscard]] float listHeight() const;
    /// How many whole items a list of that height shows.
    [[nodiscard]] int itemsIn(float height) const;
    /// Where the panel may lie, in the world.
    [[nodiscard]] engine::Rect room(bool overTheHint = false) const;
    [[nodiscard]] engine::Rect placement() const;
    void open();
    void showTutorialArrow();
    void onItemClick(const ChipInfo& entry);
    void onCancelClick();
    void fadeAway();

    LineOpEvent lineOp_;
    engine::RefPtr<DraggableButton> newChip_;
    std::vector<int> chipIds_;
    engine::ListView* listView_ = nullptr;
    engine::Node* tutorialArrow_ = nullptr;
    float itemHeight_ = 0;
    std::optional<NormalSpeed> normalSpeed_;
    bool isClosing_ = false;
};

} // namespace vq

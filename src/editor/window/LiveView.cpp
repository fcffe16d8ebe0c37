/*
 * Gathers the reports of one robot's chips between `beginRun` and `finishRun`, then turns them
 * into marks. The steps at the end build on each other: results go to the chips, repeated commands
 * are demoted, and only then are the marks drawn.
 */
#include "editor/window/LiveView.h"

#include "editor/window/LineList.h"

#include <algorithm>

namespace vq {

LiveView::LiveView(const LineList& list) : list_(list) {
    listener_ = EVENT_CHIP_RESULT.listen([this](const ChipResultEvent& event) { onChipResult(event); });
}

void LiveView::onChipResult(const ChipResultEvent& event) {
    if (event.robotId == robotId_)
        results_.push_back(event);
}

void LiveView::beginRun(int robotId, bool clearMarks) {
    robotId_ = robotId;
    results_.clear();
    for (DraggableLine* line : list_.lines())
        line->clearDebugInfo(clearMarks);
}

void LiveView::finishRun() {
    // From here on, further reports of the robot just run are not gathered.
    robotId_ = -1;
    handOutResults();
    markSuperseded();
    showMarks();
}

void LiveView::handOutResults() {
    // The binary search below needs this order. It yields the first uid not less than the chip's,
    // hence the check for equality; a chip without a report keeps its result.
    std::ranges::sort(results_, {}, &ChipResultEvent::uid);
    for (const DraggableLine* line : list_.lines()) {
        line->forEachChip([this](DraggableButton& chip) {
            const auto found = std::ranges::lower_bound(results_, chip.uid, {}, &ChipResultEvent::uid);
            if (found != results_.end() && found->uid == chip.uid && found->robotId == chip.robotId)
                chip.setDebugResult(found->result == ChipResultEvent::PASSED ? RESULT_PASSED : RESULT_FAILED);
        });
    }
}

void LiveView::markSuperseded() {
    executedCommands_.clear();
    // Goes from the bottom up, so the lowest passed command of an id keeps its mark. If id 7
    // passed in slots 1 and 4, slot 4 stays passed and slot 1 becomes superseded.
    for (int slot = list_.lineCount() - 1; slot >= 0; --slot) {
        for (DraggableButton* chip : list_.lineAt(slot)->commandButtons()) {
            if (chip->debugResult() != RESULT_PASSED)
                continue;
            if (std::ranges::count(executedCommands_, chip->chipInfo.id) > 0)
                chip->setDebugResult(RESULT_SUPERSEDED);
            else
                executedCommands_.push_back(chip->chipInfo.id);
        }
    }
}

void LiveView::showMarks() {
    for (DraggableLine* line : list_.lines()) {
        line->forEachChip([](DraggableButton& chip) { chip.updateDebugUI(); });
        // A line whose passed commands were all superseded is not highlighted.
        line->setHighlight(std::ranges::count(line->commandButtons(), RESULT_PASSED, &DraggableButton::debugResult) >
                           0);
    }
}

} // namespace vq

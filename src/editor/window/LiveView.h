#pragma once

#include "battle/program/ChipResultEvent.h"

#include <vector>

namespace vq {

class LineList;

/// Marks the lines on show with what became of their chips in the latest run of the program. It listens for all the
/// chips at once, because every robot reports every chip in every step.
class LiveView {
public:
    explicit LiveView(const LineList& list);

    /// Forgets the last run, and gathers the reports of that robot's next.
    void beginRun(int robotId, bool clearMarks);
    void finishRun();

private:
    void onChipResult(const ChipResultEvent& event);
    void handOutResults();
    void markSuperseded();
    void showMarks();

    const LineList& list_;
    engine::Connection listener_;
    int robotId_ = -1;
    // Kept so that a step allocates nothing.
    std::vector<ChipResultEvent> results_;
    std::vector<int> executedCommands_;
};

} // namespace vq

#pragma once

#include "editor/EditorEvents.h"
#include "ui/dialogs/Dialog.h"

namespace vq {

/// The palette that opens beside a new, blank chip. A choice fills the chip in, or hands it to the parameter editor;
class ChipList : public Dialog {
public:
    static ChipList* create(const LineOpEvent& /*lineOp*/, DraggableButton* /*newChip*/, std::vector<int> /*chipIds*/) {
        return engine::make<ChipList>();
    }
};

} // namespace vq

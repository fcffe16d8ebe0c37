#pragma once

/// What the lines, the chips and their dialogs tell the program window.

#include "core/chips/ChipVocabulary.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

namespace vq {

class DraggableButton;

/// A request for a new chip.
struct LineOpEvent {
    int lineIndex = 0; ///< The line's number, from 1.
    ChipCategory kind = ChipCategory::CHIP_CONDITION;
    /// In world points: the centre of the pressed button, and for the palette that of the new chip.
    engine::Vec2 position;
};

inline engine::Event<const LineOpEvent&> EVENT_AIEDITOR_ADD_CHIP{"EVENT_AIEDITOR_ADD_CHIP"};
/// The chip must leave the line that holds it.
inline engine::Event<DraggableButton*> EVENT_AIEDITOR_CHIP_MOVED{"EVENT_AIEDITOR_CHIP_MOVED"};
/// The sender has told `DialogChipSettings::_instance` which chip to edit.
inline engine::Event<> EVENT_SHOW_CHIP_SETTINGS_DIALOG{"EVENT_SHOW_CHIP_SETTINGS_DIALOG"};
/// The edited chip has reached its final state.
inline engine::Event<> EVENT_HIDE_CHIP_SETTINGS_DIALOG{"EVENT_HIDE_CHIP_SETTINGS_DIALOG"};

} // namespace vq

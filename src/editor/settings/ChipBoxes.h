#pragma once

/// The boxes of choices in the chip dialogs, each with the chip's present value selected, or else its first item.

#include "core/chips/ChipInfo.h"
#include "ui/buttons/FlatButtonBox.h"

namespace vq {

/// A box's `boxId`: the field of the chip that its choice goes into.
enum FlatButtonBoxRole : int { BOX_PARAM, BOX_OP, BOX_DATA };

/// Without the modes that the map bans, and without those that need a waypoint when it shows none.
FlatButtonBox* createMoveModeBox(const ChipInfo& chip);
FlatButtonBox* createAttackModeBox(const ChipInfo& chip);
FlatButtonBox* createTargetModeBox(const ChipInfo& chip);
/// In one row.
FlatButtonBox* createOperatorBox(const ChipInfo& chip);
FlatButtonBox* createOperatorColumn(const ChipInfo& chip);
/// The signals' numbers.
FlatButtonBox* createSingleNumberBox(const ChipInfo& chip);
/// On above off.
FlatButtonBox* createSwitchBox(const ChipInfo& chip);

} // namespace vq

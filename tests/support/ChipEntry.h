#pragma once

/// Working the chip palette and the chip dialogs as a player does, by touch alone. Whatever the game does not offer
/// throws, which fails a test.

#include "core/chips/ChipInfo.h"
#include "support/Driver.h"

namespace vq::test {

/// With the palette open: picks the chip, sets its parameters and confirms. Returns when all dialogs have gone.
void enterChip(Driver& driver, const ChipInfo& chip);

// The steps of that. Each waits for the animation that it starts.

/// Taps the palette's item, scrolling to it where need be.
void pickChip(Driver& driver, int chipId);
/// With the parameter editor open: sets the parameters and confirms.
void enterParameters(Driver& driver, const ChipInfo& chip);
/// Taps the item with that id in the front-most box of that role.
void tapChoice(Driver& driver, int boxId, int itemId);
/// Brings the front-most slider to the value with its step buttons.
void stepSliderTo(Driver& driver, int value);
/// Watches the guide over a waypoint dialog, if there is one, and closes it.
void dismissGuide(Driver& driver);
void tapWaypoints(Driver& driver, std::string_view letters);

} // namespace vq::test

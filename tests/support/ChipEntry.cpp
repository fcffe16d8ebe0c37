/*
 * Enters a chip into the game's editor by tapping, scrolling and stepping sliders as a player
 * would. enterChip picks the item from the palette; if that opens the settings dialog,
 * setParameters chooses the taps by the chip's type and names the button that confirms. Waypoints
 * go through a second dialog on top. Taps on buttons and choices are followed by a short wait,
 * since the next control may still be sliding in.
 */
#include "support/ChipEntry.h"

#include "editor/palette/ChipList.h"
#include "editor/settings/ChipBoxes.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/waypoints/DialogAnimGuide.h"
#include "editor/waypoints/MinimapDialog.h"
#include "editor/waypoints/Route.h"
#include "engine/base/Strings.h"
#include "engine/input/InputDispatcher.h"
#include "ui/controls/FlatSlider.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

/// Longer than any fade or slide of the dialogs.
constexpr double SETTLE_SECONDS = 0.2;
// Bounds the search for an item that never comes into reach.
constexpr int MAX_SCROLLS = 12;

// Turns a null from a lookup into an exception that says what was wanted, so the callers can work
// with references.
template <class T>
T& need(T* thing, std::string_view what) {
    if (!thing)
        throw std::runtime_error(fmt::format("The game does not offer {}", what));
    return *thing;
}

// Searches from the last box to the first, as a dialog opened on top may hold a box with the same
// id as one beneath it.
FlatButtonBox* frontBox(Driver& driver, int boxId) {
    const std::vector<FlatButtonBox*> boxes = driver.all<FlatButtonBox>();
    for (FlatButtonBox* box : boxes | std::views::reverse)
        if (box->boxId == boxId)
            return box;
    return nullptr;
}

void tapAndSettle(Driver& driver, const Node& node) {
    driver.tap(node);
    driver.wait(SETTLE_SECONDS);
}

void openWaypointDialog(Driver& driver, const Node& button) {
    tapAndSettle(driver, button);
    dismissGuide(driver);
}

void enterWaypoints(Driver& driver, const ChipInfo& chip) {
    const FlatButtonBox& modes = need(frontBox(driver, BOX_PARAM), "move modes");
    // A mode that is already chosen is not tapped again.
    if (modes.selectedButton != modes.getButton(chip.param))
        tapChoice(driver, BOX_PARAM, chip.param);
    openWaypointDialog(driver, need(modes.getEditButton(chip.param), "an edit button"));

    const Route route = Route::parse(chip.data);
    if (chip.is(MoveMode::WAYPOINT)) {
        driver.tap("button_reset");
        // A looping route must have the choice, so a missing box throws. For a route that does not
        // loop, 0 is tapped only where the choice is on show.
        if (route.loops || driver.tryFind("text_type"))
            tapChoice(driver, BOX_OP, route.loops ? 1 : 0);
    }
    tapWaypoints(driver, route.letters);
}

/// Sets everything, and gives the name of the button that confirms it.
std::string_view setParameters(Driver& driver, const ChipInfo& chip) {
    using enum ChipParamType;
    // These chips are finished from the waypoint dialog, whose button is "button_done"; the
    // settings dialog has "Button_Done". Names are compared exactly, so the capitals matter.
    if (chip.is(MoveMode::WAYPOINT) || chip.is(MoveMode::PATHFINDING)) {
        enterWaypoints(driver, chip);
        return "button_done";
    }
    const ChipParamType type = chip.paramType;
    // A waypoint distance passes through three steps: its letters here, then the comparison, then
    // the slider, which it reaches as a type that is neither a mode, a signal nor PARAM_NONE.
    if (type == PARAM_WAYPOINT_DISTANCE) {
        openWaypointDialog(driver, driver.find("button_waypoint_distance_edit"));
        tapWaypoints(driver, chip.data);
    }
    if (type == PARAM_CHECK_PERCENT || type == PARAM_CHECK_VALUE || type == PARAM_WAYPOINT_DISTANCE)
        tapChoice(driver, BOX_OP, numberOf(chip.op));

    const bool isSignal = type == PARAM_SET_SIGNAL || type == PARAM_CHECK_SIGNAL;
    if (type == PARAM_SELECT_MODE || isSignal)
        tapChoice(driver, BOX_PARAM, chip.param);
    else if (type != PARAM_NONE)
        stepSliderTo(driver, chip.param);
    // Without data, the data box keeps what it shows.
    if (isSignal && !chip.data.empty())
        tapChoice(driver, BOX_DATA, leadingInt(chip.data));
    return type == PARAM_WAYPOINT_DISTANCE ? "button_done" : "Button_Done";
}

} // namespace

// Some chips have nothing to set, and for them the tap on the palette is the whole entry.
void enterChip(Driver& driver, const ChipInfo& chip) {
    pickChip(driver, chip.id);
    if (driver.shown<DialogChipSettings>())
        enterParameters(driver, chip);
}

void pickChip(Driver& driver, int chipId) {
    driver.wait(SETTLE_SECONDS);
    const ChipList& palette = need(driver.shown<ChipList>(), "the palette");
    const Button& item = need(palette.itemFor(chipId), fmt::format("chip {}", chipId));
    // The item can exist while it is scrolled out of reach, so the test is whether it would take a
    // touch at its centre. The position is worked out again after each scroll, as the item moves.
    for (int i = 0; i < MAX_SCROLLS && !item.takesTouchAt(Driver::centerOf(item)); ++i) {
        driver.wheel(Driver::centerOf(*palette.mainPanel()), -1);
        driver.wait(2 * SETTLE_SECONDS);
    }
    tapAndSettle(driver, item);
}

void enterParameters(Driver& driver, const ChipInfo& chip) {
    // All parameters are set before the button is looked up, because the argument of find() is
    // evaluated first.
    tapAndSettle(driver, driver.find(setParameters(driver, chip)));
    // Closed by a waypoint dialog's Done, it lingers a moment to be seen going.
    if (!driver.waitUntil([&driver] { return !driver.shown<DialogChipSettings>(); }, 1))
        throw std::runtime_error("The parameter editor refused the chip");
}

void tapChoice(Driver& driver, int boxId, int itemId) {
    const FlatButtonBox& box = need(frontBox(driver, boxId), fmt::format("a box of role {}", boxId));
    tapAndSettle(driver, need(box.getButton(itemId), fmt::format("choice {}", itemId)));
}

void stepSliderTo(Driver& driver, int value) {
    FlatSlider& slider = need(driver.shown<FlatSlider>(), "a slider");
    // The fraction is dropped before comparing, so 4.6 counts as 4. From 3 to 5, with steps of 1,
    // the increase button is tapped twice. A tap that changes nothing means the end of the
    // slider's range, and throws instead of tapping for ever.
    while (static_cast<int>(slider.value) != value) {
        const float before = slider.value;
        driver.tap(*slider.find(static_cast<int>(before) < value ? "button_increase" : "button_decrease"));
        if (slider.value == before)
            throw std::runtime_error(fmt::format("The slider does not reach {}", value));
    }
}

void dismissGuide(Driver& driver) {
    const DialogAnimGuide* guide = driver.shown<DialogAnimGuide>();
    // The guide cannot be closed at first, so a tap made too early would be lost.
    if (guide && driver.waitUntil([&] { return guide->isClosable(); }))
        driver.tap(*guide->mainPanel());
}

void tapWaypoints(Driver& driver, std::string_view letters) {
    const MinimapDialog& dialog = need(driver.shown<MinimapDialog>(), "a waypoint dialog");
    for (const char letter : letters) {
        // A waypoint takes no second press of a double press, so one tapped again waits as a player's finger would.
        driver.wait(engine::InputDispatcher::HOLD_SECONDS);
        driver.tap(need(dialog.waypointButton(letter), fmt::format("waypoint {}", letter)));
    }
}

} // namespace vq::test

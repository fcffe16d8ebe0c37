/*
 * Wires nine buttons to one handler that stores the tapped number and closes the popup with a
 * report.
 */
#include "ui/dialogs/DialogSingleNumber.h"

#include "core/scene/NodeLookup.h"

using namespace engine;

namespace vq {

bool DialogSingleNumber::init(const void* context) {
    loadFrame("common/SceneSingleNumber.csb", context);
    constexpr int LAST_NUMBER = 9;
    for (int number = 1; number <= LAST_NUMBER; ++number)
        requireNode<Widget>(container(), "button_" + std::to_string(number))->onClick([=, this] {
            onItemClick(number);
        });
    return true;
}

void DialogSingleNumber::onItemClick(int number) {
    // Set before the event goes out, since listeners get only the dialog and read the number from
    // it.
    selectedNumber = number;
    close([this] { EVENT_NUMBER_SELECTED.send(*this); });
}

} // namespace vq

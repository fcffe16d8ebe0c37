/*
 * Finds the way from wherever the monkey has ended up to the title, using what is on the screen.
 * returnToTitle lets the game settle, asks showsTitle whether it has arrived and otherwise has
 * moveBack take one step, round after round. The current place is never remembered: frontDialog
 * and the shown layers are looked up afresh each time, so a step that opens something unexpected
 * is handled in the next round. Failures go through require, which puts placeName before the
 * complaint and throws.
 */
#include "WayBack.h"

#include "editor/window/AIWindow.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/main/TitleLayout.h"
#include "frontend/map/LevelMap.h"
#include "frontend/options/OptionsScene.h"
#include "hud/brief/HoldToSkip.h"
#include "hud/brief/MissionBriefLayer.h"
#include "hud/dialogs/DialogComplete.h"
#include "support/PlayerLevelTouches.h"
#include "ui/dialogs/BlurLayer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/Popup.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

// Sixty steps may be taken; needing one more counts as being stuck.
constexpr int MOST_MOVES = 60;
/// Longer than any dialog's or the editor's coming and going.
constexpr double SETTLE_SECONDS = 0.4;
constexpr Vec2 BESIDE_DIALOG{4, 4};

bool isDialog(const Node* node) {
    return dynamic_cast<const Dialog*>(node) || dynamic_cast<const Popup*>(node) ||
           dynamic_cast<const DialogComplete*>(node);
}

std::string classNameOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    // The demangled name is allocated with malloc, hence std::free. Without a colon, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view qualified = name.get();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

void require(bool holds, const Driver& game, std::string_view complaint) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} {}", placeName(game), complaint));
}

/// Taps the first of the named buttons that `holder` offers.
bool tapOneOf(Driver& game, const Node& holder, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // A button of the right name outside the holder is passed over, so nothing behind a dialog
        // is tapped in its stead.
        if (const Node* button = game.tryFind(name); button && isWithin(*button, holder)) {
            game.tap(*button);
            return true;
        }
    }
    return false;
}

// Goes round again if a scene change began during the wait. At gear 0.5 the wait is 0.8 seconds;
// above 1 it stays at 0.4.
void settle(GameDriver& game) {
    do {
        game.waitForScene();
        awaitDownload(game);
        // Slow motion slows the fades too.
        game.wait(SETTLE_SECONDS / std::min(1.0f, frameDriver().timeGear()));
    } while (frameDriver().isChangingScene());
}

void moveBack(GameDriver& game) {
    if (const Node* dialog = frontDialog(game)) {
        if (!tapOneOf(game, *dialog, {"button_close", "Button_Close", "button_exit", "button_ok"}))
            game.tap(BESIDE_DIALOG);
        return;
    }
    require(!game.shown<BlurLayer>(), game, "stays blurred without a dialog");
    if (game.shown<HoldToSkip>()) {
        game.press(Driver::centerOf(game.scene()));
        game.wait(HoldToSkip::HOLD_SECONDS + SETTLE_SECONDS);
        game.release();
    } else {
        // With neither button there, nothing is tapped, and the round still counts towards
        // MOST_MOVES.
        tapOneOf(game, game.scene(), {"editor_close", "button_back"});
    }
}

bool showsTitle(const Driver& game) {
    return game.shown<TitleLayout>() && !game.shown<LevelMap>() && !frontDialog(game) && !game.shown<BlurLayer>();
}

} // namespace

const Node* frontDialog(const Driver& game) {
    const std::vector<Panel*> panels = game.all<Panel>();
    // Searched from the back, so the last dialog in the list wins over those before it.
    const auto found = std::find_if(panels.rbegin(), panels.rend(), isDialog);
    return found == panels.rend() ? nullptr : *found;
}

std::string placeName(const Driver& game) {
    const Node* const candidates[] = {frontDialog(game), game.shown<MissionBriefLayer>(), game.shown<AIWindow>(),
                                      game.shown<LevelMap>()};
    for (const Node* place : candidates)
        if (place)
            return classNameOf(*place);
    return classNameOf(*game.scene().children().front());
}

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

void returnToTitle(GameDriver& game) {
    // The comma settles the game before each test, the first included.
    for (int moves = 0; settle(game), !showsTitle(game); ++moves) {
        require(moves < MOST_MOVES, game, "cannot be left");
        moveBack(game);
    }
    require(!frameDriver().isQuitRequested(), game, "has quit unasked");
    require(!frameDriver().isFixedStep() && frameDriver().timeGear() == 1, game, "keeps a battle's speed");

    // A title can be visible and yet ignore touches, so a button is tried. This leaves the game on
    // the options screen.
    game.tap("button_options");
    settle(game);
    require(game.shown<OptionsScene>(), game, "does not answer");
}

} // namespace vq::test

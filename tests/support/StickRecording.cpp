/*
 * Turns a text of timed stick directions into touches on the two joysticks of a battle under
 * direct control. The constructor parses and checks each line, so that `play` can walk through the
 * grips in order of time. `play` runs the battle up to the second of a grip, and then moves one
 * `Thumb` for each stick.
 */
#include "support/StickRecording.h"

#include "battle/control/PCController.h"
#include "battle/control/VmJoystick.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/FrameDriver.h"
#include "support/BattleDriver.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

using namespace engine;

namespace vq::test {
namespace {

/// A finger on one stick.
class Thumb {
public:
    /// `place` is where it comes down, as shares of the screen.
    Thumb(Driver& game, const VmJoystick& stick, Vec2 place, int finger)
        : game_(game), centre_(visibleSize().at(place)), reach_(stick.radius), finger_(finger) {}

    // Presses only when the finger was up, so a change of direction is a move without a new touch.
    // 90 degrees move the finger from the centre straight up by the stick's radius.
    void hold(std::optional<float> degrees) {
        if (degrees) {
            if (!down_)
                game_.press(centre_, finger_);
            const float angle = *degrees * std::numbers::pi_v<float> / 180;
            game_.moveTo(centre_ + Vec2{std::cos(angle), std::sin(angle)} * reach_, finger_);
        } else if (down_) {
            game_.release(finger_);
        }
        down_ = degrees.has_value();
    }

private:
    Driver& game_;
    Vec2 centre_;
    float reach_;
    int finger_;
    bool down_ = false;
};

// Leaves `degrees` empty for "-"; false means that the field is missing or no number.
bool readStick(std::istream& fields, std::optional<float>& degrees) {
    std::string field;
    if (!(fields >> field))
        return false;
    if (field == "-")
        return true;
    degrees = leadingFloat(field, NAN);
    return !std::isnan(*degrees);
}

} // namespace

StickRecording::StickRecording(std::string_view text) {
    for (const std::string_view line : split(text, '\n')) {
        const std::string content(trim(line.substr(0, line.find('#'))));
        if (content.empty())
            continue;
        std::istringstream fields(content);
        Grip grip;
        // The line is trimmed, so reading its last word reaches the end of the stream; a fourth
        // word would leave `eof` unset and be refused.
        if (!(fields >> grip.second) || !readStick(fields, grip.moveDegrees) || !readStick(fields, grip.aimDegrees) ||
            !fields.eof())
            throw std::runtime_error(fmt::format("\"{}\" is not a second and two directions", content));
        if (!grips_.empty() && grip.second < grips_.back().second)
            throw std::runtime_error(fmt::format("\"{}\" goes back in time", content));
        grips_.push_back(grip);
    }
}

StickRecording StickRecording::load(const std::string& path) {
    const std::optional<std::string> text = files::read(path);
    if (!text)
        throw std::runtime_error(fmt::format("{} cannot be read", path));
    return StickRecording(*text);
}

BattleState StickRecording::play(BattleDriver& game, double seconds) const {
    const PCController* controller = PCController::_instance;
    if (!controller)
        throw std::runtime_error("no robot of this level is under direct control");
    Thumb left(game, *controller->moveStick, {0.25f, 0.4f}, 0);
    Thumb right(game, *controller->aimStick, {0.75f, 0.4f}, 1);
    for (const Grip& grip : grips_) {
        // Grips at or after `seconds` are not played, nor are those left when the battle is
        // decided early.
        if (grip.second >= seconds || game.finish(grip.second) != BATTLE_RUNNING)
            break;
        left.hold(grip.moveDegrees);
        right.hold(grip.aimDegrees);
    }
    game.finish(seconds);
    left.hold({});
    right.hold({});
    return game.battle().state;
}

} // namespace vq::test

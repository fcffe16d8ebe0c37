#pragma once

/// The actions. Times are in seconds. A "to" action or a fade starts from the value it finds when it begins; moves
/// add up with each other and with positions set meanwhile.
///
///     node->runAction(act::sequence({act::eased(act::moveTo(0.6f, home), ease::sineOut), act::removeSelf()}));

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine::act {

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
/// Turns the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
/// Calls `apply` with the progress, from 0 to 1.
Action* tween(float seconds, std::function<void(float)> apply);

Action* delay(float seconds);
Action* call(std::function<void()> function);
/// A delay and then a call.
Action* after(float seconds, std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();

Action* sequence(const std::vector<Action*>& actions);
/// All at once; lasts as long as the longest.
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
/// Hides and shows the node in turn, for ever. The first change comes after `seconds`.
Action* blink(float seconds);
Action* eased(Action* action, ease::Curve curve);

} // namespace engine::act

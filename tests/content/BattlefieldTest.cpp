/*
 * Plays a showcase fight in each theme with a single driver, and after every fight expects the
 * list of problems that the driver gathered to be empty.
 */
#include "battle/models/BaseModel.h"
#include "battle/objects/LockedTargetObject.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "support/BattleDriver.h"
#include "support/Showcase.h"

#include <gmock/gmock.h>

namespace vq::test {
namespace {

TEST(Battlefield, AFightWithEverythingMissesNoResourceInAnyTheme) {
    BattleDriver game({.pixels = {640, 360}});
    for (int theme = 1; theme <= THEME_COUNT; ++theme) {
        game.load(showcaseLevel(theme));
        for (BaseRobot* robot : ObjectManager::_instance->robots()) {
            robot->model->doTrick();
            robot->setIsSelected(true);
        }
        LockedTargetObject::create()->createShadow();
        game.start();
        game.wait(10);
        game.screenshot();
        // The robots are asked for again, since the fight may have changed the list.
        for (BaseRobot* robot : ObjectManager::_instance->robots())
            robot->dead();
        game.wait(3);
        // Checking inside the loop ties a failure to its theme.
        EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << "theme " << theme;
    }
}

} // namespace
} // namespace vq::test

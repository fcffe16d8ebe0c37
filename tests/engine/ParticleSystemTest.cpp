/*
 * Runs particle systems in a real scene and checks how many particles live, which pixels they
 * colour and what a broken file leads to. The fixture writes a small plist with a fixed texture
 * into a temporary folder and builds the system from it; the driver then steps and draws the
 * scene.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace vq::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Particles : public testing::Test {
protected:
    ParticleSystem* load(const std::string& members) const {
        const std::string text = R"({"texture": "effects/particles/mote.png", )" + members + "}";
        return ParticleSystem::create(folder.write("test.plist", text));
    }

    Driver driver;
    TempFolder folder;
};

TEST_F(Particles, StartInFullFlowAndKeepToTheCallersSettings) {
    ParticleSystem* system = load(R"("count": 500, "life": 1)");
    system->setLife(4);
    system->setEmissionRate(25);
    driver.scene().addChild(system);
    // Rate times life gives the steady number, 25 * 4 = 100, well under the total of 500, and it
    // must be reached before the first step.
    EXPECT_EQ(system->particleCount(), 100);
    driver.wait(10);
    EXPECT_NEAR(system->particleCount(), 100, 2);

    // Now the total is the cap, since 15 is less than the 100 that rate and life would allow.
    system->setTotalParticles(15);
    driver.wait(5);
    EXPECT_NEAR(system->particleCount(), 14, 1);
}

TEST_F(Particles, FlyFromTheirAreaInTheirColourInOneDrawCall) {
    ParticleSystem* system =
        load(R"("count": 400, "life": 1, "direction": 90, "speed": 200, "colors": ["#ff0000"], "fadeIn": 0)");
    system->setPosition({300, 300});
    system->setPositionVariance({60, 0});
    driver.scene().addChild(system);
    driver.wait(1);

    for (const Vec2 inside : {Vec2{255, 320}, Vec2{345, 430}}) {
        EXPECT_GT(driver.pixelAt(inside).r, 40);
        EXPECT_EQ(driver.pixelAt(inside).g, 0);
    }
    // Births span x 240 to 360, and 200 points a second for one second reach y 500, so these
    // points lie below, above and beside the stream.
    for (const Vec2 outside : {Vec2{300, 260}, Vec2{300, 540}, Vec2{400, 350}})
        EXPECT_EQ(driver.pixelAt(outside).r, 0);
    EXPECT_EQ(renderer().drawCallCount(), 1);
}

TEST_F(Particles, LeaveTheGamesGeneratorsAlone) {
    // Copied before loading, so that a number drawn while the system is built would show as well.
    Random shared = sharedRandom();
    Random plain = plainRandom();
    driver.scene().addChild(load(R"("count": 50, "life": [1, 0.5])"));
    driver.wait(2);
    driver.draw();
    EXPECT_EQ(sharedRandom().next(), shared.next());
    EXPECT_EQ(plainRandom().next(), plain.next());
}

TEST_F(Particles, ABadFileIsReportedAndShowsNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("count": 5,)", "test.plist"},         {R"("count": 5000000)", "count"},
        {R"("count": 5, "life": 0)", "life"},     {R"("count": 5, "sped": 3)", "sped"},
        {R"("count": 5, "speed": [1])", "speed"}, {R"("count": 5, "colors": [])", "colors"},
    };
    for (const auto& [members, complaint] : cases) {
        ParticleSystem* system = load(members);
        // A later setting must not bring a refused system to life.
        system->setTotalParticles(15);
        driver.scene().addChild(system);
        driver.step();
        driver.draw();
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr(complaint))) << members;
    }
}

} // namespace
} // namespace vq::test

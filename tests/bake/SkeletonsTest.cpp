/*
 * Bakes skeleton rigs from one SVG drawing and a JSON description, loads the result as a
 * SkeletonNode and checks pixels, boxes and names. The path is the same nearly throughout: show()
 * writes the rig, bakes it and puts the skeleton at ORIGIN; the test picks an animation, moves
 * time on and looks with colorAt() or a box. The drawing's y axis points down and the scene's
 * points up, so a turn of 90 sends the arm, which points right, to negative y.
 */
#include "Kitchen.h"
#include "engine/render/DrawingTest.h"
#include "engine/skeleton/SkeletonNode.h"

namespace vq::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Play = SkeletonNode::Play;

constexpr Vec2 ORIGIN{400, 300};

/// An arm that points right, with a hand at its end and a cuff drawn over the hand.
constexpr std::string_view ARM = R"svg(<svg><let ink="#f00" skin="#00f"/>
  <picture name="arm" size="300 200" origin="center">
    <g id="arm" pivot="0 0">
      <rect y="-10" width="100" height="20" fill="{ink}"/>
      <g transform="translate(100 0)"><rect id="hand" pivot="0 0" x="-20" y="-20" width="40" height="40" fill="{skin}"/></g>
      <rect x="80" y="-10" width="10" height="20" fill="#fff"/>
    </g>
    <rect id="light" pivot="0 0" blend="add" display="none" x="20" y="-10" width="20" height="20" fill="#0f0"/>
    <each n="1 2" at="-100 -50">
      <rect id="dot-{n}" pivot="{at} 0" opacity="0" x="{at - 5}" y="-5" width="10" height="10" fill="#fff"/>
    </each>
  </picture></svg>)svg";

class SkeletonsTest : public DrawingTest {
protected:
    SkeletonsTest() {
        kitchen.write("skeletons/arm.svg", ARM);
        files::addSearchPath(kitchen.res().string());
    }

    // The rig is always written as arm.json; `stem` names the baked skeleton to load, which
    // differs when the rig lists outputs. The skeleton is taken off the scheduler, so that its
    // time moves only when a test calls update(). Another call clears the scene, so use the
    // returned reference only until then.
    SkeletonNode& show(std::string_view rig, std::string_view stem = "arm") {
        kitchen.write("skeletons/arm.json", rig);
        EXPECT_THAT(kitchen.bake().errors, ElementsAre());
        driver.scene().removeAllChildren();
        SkeletonNode* skeleton = add(SkeletonNode::create(stem), ORIGIN);
        skeleton->unscheduleUpdate();
        return *skeleton;
    }

    Color4 colorAt(Vec2 offset) { return driver.pixelAt(ORIGIN + offset); }

    Kitchen kitchen{{{"skeletons", 1, bake::planSkeletons}}};
};

TEST_F(SkeletonsTest, TheRestPoseIsTheDrawingAndPartsFollowTheirParents) {
    SkeletonNode& arm = show(R"({"animations": {"wave": {"arm.rot": 90, "hand.y": -50}, "shine": {"light.show": 1}}})");
    EXPECT_THAT(colorAt({30, 0}), looksLike(RED));
    EXPECT_THAT(colorAt({85, 0}), looksLike(WHITE));
    // The hand reaches 20 up and down and the arm only 10, so at y = 15 nothing but the hand is
    // there.
    EXPECT_THAT(colorAt({110, 15}), looksLike(BLUE));
    EXPECT_THAT(colorAt({-100, 0}), looksLike(BLACK));

    arm.setAnimation("wave", Play::LOOP);
    // The hand's place in the drawing is (100, 0), moved by "hand.y" to (100, -50). The arm's
    // quarter turn takes that to (50, 100), which is (50, -100) in the scene.
    EXPECT_THAT(colorAt({0, -50}), looksLike(RED));
    EXPECT_THAT(colorAt({50, -100}), looksLike(BLUE));

    arm.setAnimation("shine", Play::LOOP);
    // The light adds its green to the red arm, which is back in its rest position. The additive
    // part must not cost a second draw call.
    EXPECT_THAT(colorAt({30, 0}), looksLike({255, 255, 0, 255}));
    EXPECT_EQ(countDrawCalls(), 1);

    arm.resetToRestPose();
    arm.setOpacity(128);
    EXPECT_THAT(colorAt({30, 0}), looksLike({128, 0, 0, 255}));
}

TEST_F(SkeletonsTest, OneRigGivesSeveralSkeletonsWithSeveralSkins) {
    SkeletonNode& arm = show(R"({"outputs": {"a": {}, "deep/b": {"ink": "#0f0"}},
                                 "skins": {"cold": {}, "pale": {"skin": "#fff"}},
                                 "animations": {"be_#": {}, "fade": {"hand.skin": "cold 0.5:pale"}}})",
                             "deep/b");
    // The name with "#" gives one animation for each skin, and "cold", which changes nothing,
    // keeps the drawing's blue hand.
    EXPECT_THAT(arm.animationNames(), ElementsAre("be_cold", "be_pale", "fade"));
    EXPECT_THAT(colorAt({30, 0}), looksLike(GREEN));
    arm.setAnimation("be_pale", Play::LOOP);
    EXPECT_THAT(colorAt({110, 0}), looksLike(WHITE));
    arm.setAnimation("fade", Play::ONCE);
    // The skin changes at 0.5 without blending: still blue at 0.4, white at 0.6.
    arm.update(0.4f);
    EXPECT_THAT(colorAt({110, 0}), looksLike(BLUE));
    arm.update(0.2f);
    EXPECT_THAT(colorAt({110, 0}), looksLike(WHITE));
}

TEST_F(SkeletonsTest, ARigTakesOverTheAnimationsOfItsBaseAndFollowsItsChanges) {
    constexpr std::string_view HEIR = R"({"base": "base.json", "animations": {"rest": {"like": "wave"}, "own": {}}})";
    kitchen.write("skeletons/base.json", R"({"art": "arm.svg", "animations": {"wave": {}}})");
    show(HEIR, "base");
    // The heir is written again with the same text, so only the base differs. Its new empty "rest"
    // has to lose to the heir's own, which is like "wave" and so must pick up the new turn. If
    // either failed, the arm would still point right and miss the pixel below.
    kitchen.write("skeletons/base.json", R"({"art": "arm.svg", "animations": {"rest": {}, "wave": {"arm.rot": 90}}})");
    SkeletonNode& arm = show(HEIR);
    EXPECT_THAT(arm.animationNames(), testing::UnorderedElementsAre("own", "rest", "wave"));
    arm.setAnimation("rest", Play::LOOP);
    EXPECT_THAT(colorAt({0, -50}), looksLike(RED));
}

TEST_F(SkeletonsTest, ReadsTheNotationOfKeys) {
    struct Case {
        std::string keys;
        float time;
        float secondPartsX;
    };
    // The duration is 2. Keys without a time spread evenly between their neighbours: in "linear 0
    // 10 1:20 60" the 10 falls at 0.5. "in" squares the progress: 0.5 * 0.5 * 40 = 10. A shift is
    // a share of the duration and wraps, so 0.5 + 0.75 becomes 0.25 and gives 10. Stagger adds its
    // share to the second part, 0.5 + 0.25, giving 30, while lag holds that part back by half a
    // second. The spline takes -32 as the key before its first: (32 + 9 * 32) / 16 = 20.
    const std::vector<Case> cases{
        {"linear 0 40 0", 0.5f, 20},
        {"linear 0 10 1:20 60", 0.5f, 10},
        {"in 0 40", 1, 10},
        {"0 step 1:40", 0.9f, 0},
        {"1:30 40", 0.2f, 30},
        {"linear 0 40 times=2", 1.25f, 10},
        {"linear 0 40 times=2", 9, 40},
        {"linear 0 40 shift=0.75", 1, 10},
        {"linear 0 40 stagger=0.25", 1, 30},
        {"linear 0 40 lag=0.5", 1, 10},
        {"linear 0 40 mirror", 1, -20},
        {"spline 0 32 0 -32 0", 0.25f, 20},
    };
    // With the arm hidden and only the second dot opaque, the pose box is that dot's alone. The 99
    // has to be overridden by the "dot-*.x" of the case.
    std::string animations = R"("_base": {"time": 2, "arm.show": 0, "dot-2.alpha": 1, "dot-2.x": 99})";
    for (std::size_t i = 0; i < cases.size(); ++i)
        animations += fmt::format(R"(, "{}": {{"like": "_base", "dot-*.x": "{}"}})", i, cases[i].keys);
    SkeletonNode& dots = show(fmt::format(R"({{"animations": {{{}}}}})", animations));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        dots.setAnimation(std::to_string(i), Play::ONCE);
        dots.update(cases[i].time);
        // The dot rests at x = -50, so adding 50 leaves just what the keys moved it by.
        EXPECT_NEAR(dots.poseBox().center().x - ORIGIN.x + 50, cases[i].secondPartsX, 0.01) << cases[i].keys;
    }
}

TEST_F(SkeletonsTest, TheBoxIsInTheParentsSpaceAndAChangeCrossFades) {
    SkeletonNode& arm = show(R"({"animations": {"near": {}, "far": {"root.x": 100}}})");
    arm.setScale(2);
    // The visible parts span 0 to 120 by -20 to 20. One point of margin on each side makes 122 by
    // 42, which the scale doubles. Hidden parts do not count.
    EXPECT_EQ(arm.boundingBox(), Rect(ORIGIN + Vec2{-2, -42}, {244, 84}));

    arm.setMix("near", "far", 0.4f);
    arm.setAnimation("near", Play::LOOP);
    arm.setAnimation("far", Play::LOOP);
    arm.update(0.1f);
    // After 0.1 of 0.4 seconds a quarter of the 100 is reached, 25, and the scale makes it 50.
    EXPECT_NEAR(arm.boundingBox().minX(), ORIGIN.x - 2 + 50, 0.01);
    arm.setAnimation("near", Play::LOOP);
    // The mix was set from "near" to "far" only, so the way back is a jump.
    EXPECT_NEAR(arm.boundingBox().minX(), ORIGIN.x - 2, 0.01);

    const SkeletonNode& boxed = show(R"({"outputs": {"boxed": {}}, "box": [-10, -30, 20, 40]})", "boxed");
    // The rig's box is in the drawing's axes: y from -30 to 10 becomes -10 to 30 in the scene.
    EXPECT_EQ(boxed.boundingBox(), Rect(ORIGIN + Vec2{-10, -10}, {20, 40}));
}

TEST_F(SkeletonsTest, RunsWithTheSchedulerAndSurvivesWhatIsMissing) {
    SkeletonNode& arm = show(R"({"animations": {"a": {}, "b": {}}})");
    arm.scheduleUpdate();
    arm.setAnimation("a", Play::ONCE);
    arm.queueAnimation("b", Play::LOOP);
    arm.setTimeScale(0.5f);
    // "a" lasts one second by default and two at half speed, so it still plays at 1.9 and has
    // given way to "b" at 2.1. The unknown "c" must then leave "b" playing.
    driver.wait(1.9);
    EXPECT_EQ(arm.animation(), "a");
    driver.wait(0.2);
    arm.setAnimation("c", Play::LOOP);
    EXPECT_EQ(arm.animation(), "b");

    // These go straight to the loader without a bake. The slot asks for bone 7 where there is one
    // bone.
    folder.write("broken.json", R"({"bones": [{}], "slots": [{"bone": 7}]})");
    folder.write("broken.atlas", "{}");
    for (const char* stem : {"nowhere", "broken"}) {
        SkeletonNode* empty = add(SkeletonNode::create(stem), ORIGIN);
        empty->setAnimation("a", Play::LOOP);
        EXPECT_TRUE(empty->isEmpty());
        EXPECT_EQ(empty->boundingBox(), Rect(ORIGIN, {}));
    }
    driver.screenshot();
    // Each fault is reported once and in this order; asking an empty skeleton for an animation
    // adds no problem.
    EXPECT_THAT(driver.takeProblems(),
                ElementsAre(HasSubstr("no animation \"c\""), HasSubstr("nowhere.json"), HasSubstr("no bone 7")));
}

TEST_F(SkeletonsTest, ABadRigStopsTheBakeWithFileAndReason) {
    const std::pair<const char*, const char*> cases[]{
        {R"("foot.rot": 1)", "no part \"foot\""},  {R"("arm.spin": 1)", "channel \"spin\""},
        {R"("arm.rot": "0 1o")", "not a number"},  {R"("arm.rot": "0 2:5")", "beyond the end"},
        {R"("arm.color": "red")", "not a colour"}, {R"("arm.skin": "x")", "no skin"},
        {R"("like": "a")", "is like itself"},      {R"("time": 0)", "duration above 0"},
    };
    // Each line becomes the body of an animation "a", which is why "like": "a" refers to itself.
    // The default duration of 1 puts the key at 2 beyond the end.
    for (const auto& [line, reason] : cases) {
        kitchen.write("skeletons/arm.json", fmt::format(R"({{"animations": {{"a": {{{}}}}}}})", line));
        EXPECT_THAT(kitchen.bake().errors, ElementsAre(testing::AllOf(HasSubstr("arm.json"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace vq::test

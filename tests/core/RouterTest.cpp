#include "CoreFixture.h"
#include "core/GameApplication.h"
#include "core/scene/NodeLookup.h"
#include "core/scene/SceneMusic.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/main/MainScene.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/IntroScene.h"
#include "frontend/options/OptionsScene.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

TEST(Launch, takesItsLanguageAndShapeFromTheHost) {
    const struct {
        DriverOptions options;
        LangId lang;
        bool narrow;
        bool wide;
    } cases[] = {
        {{.pixels = {400, 300}, .language = "ch"}, LANG_CH, true, false},
        {{.pixels = {450, 300}, .language = "ct"}, LANG_CT, false, false},
        {{.pixels = {600, 300}}, LANG_EN, false, false},
        {{.pixels = {650, 300}}, LANG_EN, false, true},
    };
    for (const auto& [options, lang, narrow, wide] : cases) {
        const GameDriver game(options);
        EXPECT_TRUE(game.shown<IntroScene>());
        EXPECT_EQ(visibleSize().height, 720);
        EXPECT_EQ(LangManager::getInstance()->lang(), lang);
        EXPECT_EQ(DataManager::getInstance()->narrowScreen, narrow);
        EXPECT_EQ(DataManager::getInstance()->wideScreen, wide);
    }
}

class Router : public CoreFixture {
protected:
    Router() {
        game.show(Scene::create());
        game.takeSounds();
    }

    template <class Screen>
    [[nodiscard]] bool arrivesAt() {
        return game.waitUntil([this] { return game.shown<Screen>() && !frameDriver().isChangingScene(); }, 1.2);
    }
};

TEST_F(Router, endsTheSpeedUpAndKeepsAStack) {
    frameDriver().setTimeGear(3);
    frameDriver().setFixedStep(true);
    TransScene::transTo(SCENE_OPTIONS);
    EXPECT_EQ(frameDriver().timeGear(), 1);
    EXPECT_FALSE(frameDriver().isFixedStep());
    ASSERT_TRUE(arrivesAt<OptionsScene>());
    EXPECT_THAT(game.takeSounds(), testing::Not(Contains(HasSubstr("musics")))) << "the menu music plays on";

    TransScene::transTo(SCENE_CREDITS);
    ASSERT_TRUE(arrivesAt<CreditsScene>());
    EXPECT_THAT(game.takeSounds(), Contains("sounds/musics/credits.mp3"));
    EXPECT_EQ(TransScene::getPreviousSceneId(), SCENE_OPTIONS);

    TransScene::transBack();
    ASSERT_TRUE(arrivesAt<OptionsScene>());
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_OPTIONS);

    TransScene::transTo(SceneId{9});
    ASSERT_TRUE(arrivesAt<MainScene>());
    EXPECT_EQ(TransScene::getCurrentSceneId(), 9);
    TransScene::transTo(SCENE_MAIN);
    EXPECT_EQ(TransScene::getPreviousSceneId(), SCENE_MAIN);
}

TEST_F(Router, ignoresARepeatedRequestOnlyWhileItIsUnderWay) {
    TransScene::transTo(SCENE_OPTIONS);
    game.wait(0.4);
    TransScene::transTo(SCENE_OPTIONS);
    EXPECT_EQ(TransScene::getPreviousSceneId(), SCENE_MAIN);
    ASSERT_TRUE(arrivesAt<OptionsScene>());

    const RefPtr<Node> first = game.shown<OptionsScene>();
    TransScene::transTo(SCENE_OPTIONS);
    ASSERT_TRUE(arrivesAt<OptionsScene>());
    EXPECT_NE(game.shown<OptionsScene>(), first.get());
}

TEST_F(Router, theLaterOfTwoRequestsWins) {
    for (const int frames : {0, 15, 30, 31, 32, 45}) {
        TransScene::transTo(SCENE_CREDITS);
        game.step(frames);
        TransScene::transTo(SCENE_OPTIONS);
        game.wait(2.2);
        EXPECT_TRUE(game.shown<OptionsScene>()) << frames;
    }
}

TEST_F(Router, nothingMovesInTheBackground) {
    TransScene::transTo(SCENE_OPTIONS);
    game.application().enterBackground();
    EXPECT_FALSE(arrivesAt<OptionsScene>());
    game.application().enterForeground();
    EXPECT_TRUE(arrivesAt<OptionsScene>());
}

TEST_F(Router, aPlayerLevelChoosesItsMusicOrSilence) {
    data().playerLevelMode = true;
    data().currentLevelKey = "key";
    for (const auto& [info, music] : {std::pair{R"({"music":"4"})", MUSIC_THEME3},
                                      {R"({"music":"-3"})", MUSIC_NONE},
                                      {R"({"music":"loud"})", MUSIC_THEME1},
                                      {"{}", MUSIC_THEME1}}) {
        save("download_levels/key/info.json", info);
        playSceneMusic(SCENE_BATTLE);
        EXPECT_EQ(SoundManager::getInstance()->currentMusicId, music) << info;
    }
    EXPECT_THAT(game.takeSounds(), ElementsAre("sounds/musics/theme3.mp3", "sounds/musics/theme1.mp3"));
}

TEST(CampaignMusic, changesWithTheChapter) {
    const std::map<int, std::set<int>> expected{{3, {1}},  {4, {1, 2, 3}},  {18, {1, 2, 3}}, {19, {2, 5}}, {20, {2, 5}},
                                                {21, {4}}, {22, {4, 5, 6}}, {29, {4, 5, 6}}, {30, {10}},   {31, {-1}}};
    Random random;
    for (const auto& [level, pieces] : expected) {
        std::set<int> heard;
        for (int draw = 0; draw < 50; ++draw)
            heard.insert(campaignMusic(level, random));
        EXPECT_EQ(heard, pieces) << level;
    }
}

TEST_F(Router, aWidgetOfTheWrongClassIsReportedAndStoodInFor) {
    Node* root = Node::create();
    root->setName("image");
    EXPECT_EQ(requireNode(root, "image"), root);
    EXPECT_EQ(seekNodeByName(nullptr, "image"), nullptr);
    EXPECT_FALSE(requireNode<Sprite>(root, "image")->isVisible());
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("image")));
}

} // namespace
} // namespace vq::test

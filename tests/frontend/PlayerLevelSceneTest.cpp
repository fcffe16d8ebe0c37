/*
 * Plays through the browser of downloadable levels against a real local HTTP server: lists,
 * packages, notices, failures, updates and offline play. `publish` and `browse` set what the
 * server answers and then open the browser; `winAndReturn` carries a started level to its victory
 * and back. Downloads run in real time while the game's clock moves in steps, so tests wait for
 * the network with `waitInRealTime` or `awaitDownload` and for the game with `wait`. The download
 * folder keeps packages, level folders and lists from one visit to the next, which several tests
 * rely on.
 */
#include "frontend/players/PlayerLevelScene.h"

#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/io/Files.h"
#include "engine/io/ZipWriter.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/TextField.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/dialogs/DialogDownloadLevel.h"
#include "frontend/download/LevelServer.h"
#include "frontend/download/PackageDownload.h"
#include "frontend/download/WaitingOverlay.h"
#include "frontend/main/TitleLayout.h"
#include "frontend/players/LevelPages.h"
#include "frontend/players/LevelSplashScene.h"
#include "frontend/players/PlayerLevelButton.h"
#include "support/Campaign.h"
#include "support/HttpServer.h"
#include "support/HudTouches.h"
#include "support/PlayerLevelTouches.h"
#include "support/SmallDisk.h"
#include "support/TestLevel.h"
#include "ui/dialogs/BlurLayer.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

using namespace engine;
using namespace testing;

namespace vq::test {
namespace {

constexpr Color3 YELLOW{255, 255, 0};

/// The levels k1, k2 and so on, all of one version.
std::string listOf(int count, int version = 1) {
    std::string list = "[";
    // Level 2 becomes `{"f":"k2","n":"Listed 2","a":"Lister","v":1,"r":2}`. Names here differ from
    // those in the packages, so a test can tell where a shown name came from.
    for (int level = 1; level <= count; ++level)
        list += fmt::format(R"({0}{{"f":"k{1}","n":"Listed {1}","a":"Lister","v":{2},"r":2}})", level > 1 ? "," : "",
                            level, version);
    return list + "]";
}

/// A level that is won by waiting for a second.
std::string packageOf(const std::string& key, const std::string& info, std::vector<ZipEntry> entries = {}) {
    const TestLevel level = TestLevel({"#####", "#1..#", "#####"}).robot('1').goal(GoalType::HOLD_FOR_TIME, 1);
    // The map, the info and one robot are added behind the caller's own entries, so the package
    // can be installed whatever is passed in.
    entries.push_back({key + "/map.tmx", level.tmx()});
    entries.push_back({key + "/info.json", info});
    entries.push_back({key + "/group_1/robot_1/attributes.json", R"({"hp":10})"});
    return zipOf(entries);
}

class PlayerLevelSceneTest : public Test {
protected:
    static DataManager& data() { return *DataManager::getInstance(); }
    // What the game has stored about downloaded levels, or "" if there is no such file.
    static std::string localList() { return files::read(downloadPath("list.json")).value_or(""); }

    [[nodiscard]] LevelPages& pages() const { return *game.shown<LevelPages>(); }
    [[nodiscard]] std::string textIn(std::string_view name) const { return game.find<Text>(name).text(); }

    void publish(const std::string& key, const std::string& info = R"({"name":"Own"})") {
        server.serve("/level/" + key + ".zip", packageOf(key, info));
    }
    // May be called again in the same game to act as a later visit with another list.
    void browse(const std::string& list) {
        server.serve("/level/list.json", list);
        openBrowser(game);
    }
    // A negative distance goes on to the next page. The wait lets the pages come to rest before
    // anything is tapped.
    void swipe(float distance) {
        game.drag({640, 360}, {640 + distance, 360}, 3);
        game.wait(0.5);
    }
    /// From the moment a level's start has been asked for until the browser is back. Gives the name on the card.
    std::string winAndReturn() {
        await<LevelSplashScene>(game);
        // Read while the card is shown, since the battle takes its place.
        std::string name = game.shown<Label>()->text();
        await<BattleLayer>(game);
        // The goal is to hold out for one second, so two are enough before the test goes on.
        game.wait(2);
        game.tap("button_play");
        waitForResult(game);
        game.tap("button_exit");
        await<PlayerLevelScene>(game);
        game.waitForScene();
        // The browser fetches its list again when it comes back, and the tiles are looked at only
        // after that.
        awaitDownload(game);
        return name;
    }

    // Declared before the game, which needs its address; it also outlives the game when both are
    // destroyed.
    HttpServer server;
    GameDriver game{{.language = "ch", .serverUrl = server.url()}};
};

TEST_F(PlayerLevelSceneTest, BrowsesDownloadsWinsUpdatesFetchesByCodeAndPlaysOffline) {
    publish("k22", R"({"name":"Own","author":"Author","rating":"3"})");
    browse(listOf(23, 4));
    EXPECT_THAT(server.requests(), Contains(MatchesRegex(R"(/level/list\.json\?a=[0-9]+)")));
    // Ten levels to a page: 23 make two full pages and a third with three tiles, where `k22` is.
    ASSERT_EQ(pages().pageCount(), 3);
    game.tap("button_next_page");
    game.wait(0.5);
    swipe(-200);
    EXPECT_EQ(game.all<PlayerLevelButton>().size(), 3u);
    EXPECT_EQ(tileOf(game, "k22").versionMarkSprite()->color(), PlayerLevelButton::VERSION_MARK_NOT_DOWNLOADED);

    downloadLevel(game, "k22");
    // The open dialog keeps the name from the server's list, while the stored list and the tile
    // take name, author and rating from the package. The version 4 comes from the server's list.
    EXPECT_EQ(textIn("text_title"), "    Listed 22");
    EXPECT_EQ(localList(), R"([{"f":"k22","n":"Own","v":4,"a":"Author","r":3}])");
    EXPECT_EQ(tileOf(game, "k22").nameText()->text(), "Own");
    EXPECT_EQ(tileOf(game, "k22").versionMarkSprite(), nullptr);
    game.tap("button_start");
    EXPECT_EQ(winAndReturn(), "Own");
    // Coming back from the battle leads to the same page, the third, counted from 0. The stars are
    // yellow because the level has been won.
    EXPECT_EQ(pages().currentPage(), 2);
    EXPECT_THAT(tileOf(game, "k22").ratingIcons(), AllOf(SizeIs(3), Each(Property(&Sprite::color, YELLOW))));

    publish("k22", R"({"name":"Better","joystick":"1"})");
    browse(listOf(23, 5));
    EXPECT_EQ(tileOf(game, "k22").versionMarkSprite()->color(), PlayerLevelButton::VERSION_MARK_UPDATE);
    downloadLevel(game, "k22");
    game.tap("button_close");
    // An update changes only the version in the stored list. The tile reads the new package
    // instead, which names no author and no rating, and its star is white again because the
    // victory belonged to the replaced version.
    EXPECT_EQ(localList(), R"([{"f":"k22","n":"Own","v":5,"a":"Author","r":3}])");
    EXPECT_EQ(tileOf(game, "k22").authorText()->text(), textOf(TextId::ANONYM));
    EXPECT_THAT(tileOf(game, "k22").ratingIcons(), ElementsAre(Property(&Sprite::color, colors::WHITE)));

    publish("secret_7", R"({"joystick":"1"})");
    tapCorner(game, 3);
    // The field keeps letters, digits and underscores and makes them small, which leaves
    // `secret_7`.
    game.type("Se-cret _7!秘");
    game.tap("button_download");
    EXPECT_EQ(winAndReturn(), textOf(TextId::LEVEL_N));
    // A level fetched by its code has no row in the server's list and its package gives no name,
    // so it is stored with an empty name and author, version 1 and one star.
    EXPECT_THAT(localList(), EndsWith(R"(,{"f":"secret_7","n":"","v":1,"a":"","r":1,"j":1}])"));

    game.relaunch();
    EXPECT_FALSE(data().playerLevelConfigs.at("k22").beaten);
    EXPECT_TRUE(data().playerLevelConfigs.at("secret_7").beaten);
    // From here both the list and the package fail, so the rest has to come from what is
    // installed.
    server.serve("/level/list.json", "", 503);
    server.serve("/level/k22.zip", "", 503);
    openBrowser(game);
    EXPECT_EQ(textIn("text_message"),
              textOf(TextId::DOWNLOAD_SERVER_FAILED) + "\n\n" + textOf(TextId::MESSAGE_DOWNLOAD_ERROR) + "-3，503");
    game.tap("button_ok");
    // Only the two downloaded levels are left of the 23 that the server listed.
    EXPECT_EQ(game.all<PlayerLevelButton>().size(), 2u);
    // The update fails, but the installed version can still be started, and its victory counts.
    downloadLevel(game, "k22");
    game.tap("button_start");
    EXPECT_EQ(winAndReturn(), "Better");
    EXPECT_TRUE(data().playerLevelConfigs.at("k22").beaten);
}

TEST(DownloadErrorText, GivesTheReasonFirstAndTheCodesAfterInTheLanguagesPunctuation) {
    const std::pair<const char*, const char*> codes[] = {{"en", "-3, 37"}, {"ch", "-3，37"}, {"ct", "-3，37"}};
    for (const auto& [language, numbers] : codes) {
        const GameDriver game{{.language = language}};
        // Only the 37 is set here. The -3 before it is what the text gives for an error whose code
        // is left at its default.
        const DownloadError error{.internalCode = 37, .failure = DownloadFailure::UNREACHABLE};
        EXPECT_EQ(downloadErrorText({}, error, Fetched::LEVEL),
                  textOf(TextId::DOWNLOAD_UNREACHABLE) + "\n\n" + textOf(TextId::MESSAGE_DOWNLOAD_ERROR) + numbers)
            << language;
    }
}

TEST_F(PlayerLevelSceneTest, AFailedUpdateIsToldOffersToTryAgainAndLeavesTheInstalledVersionWithItsRecords) {
    publish("k1");
    browse(listOf(1));
    downloadLevel(game, "k1");
    // A record to be found again after all the failed updates.
    data().saveCurrentLevelProgress(5000, 2);
    const std::string list = localList();
    // The same level with a higher version, so that opening it starts an update.
    browse(listOf(1, 2));

    const std::string path = "/level/k1.zip";
    // Each row sets up one failure, the message that must appear somewhere in the text, and the
    // reason that must open it. An archive that arrives but cannot be used has one text for both.
    const std::tuple<std::function<void()>, TextId, TextId> failures[] = {
        {[&] { server.serve(path, "", 404); }, TextId::MESSAGE_DOWNLOAD_ERROR, TextId::DOWNLOAD_LEVEL_GONE},
        {[&] { server.cutShort(path, packageOf("k1", "{}")); }, TextId::MESSAGE_DOWNLOAD_ERROR,
         TextId::DOWNLOAD_CUT_SHORT},
        {[&] { server.serve(path, std::string(33 << 20, 'x')); }, TextId::MESSAGE_DOWNLOAD_ERROR,
         TextId::DOWNLOAD_TOO_LARGE},
        {[&] { server.serve(path, "<html>"); }, TextId::MESSAGE_INVALID_FILE, TextId::MESSAGE_INVALID_FILE},
        {[&] {
             // A readable archive without a map is refused like a file that is no archive.
             server.serve(path, zipOf({{"k1/info.json", "{}"}}));
         },
         TextId::MESSAGE_INVALID_FILE, TextId::MESSAGE_INVALID_FILE}};
    for (const auto& [arrange, message, reason] : failures) {
        arrange();
        downloadLevel(game, "k1");
        EXPECT_THAT(textIn("text_message"), StartsWith(textOf(reason)));
        EXPECT_THAT(textIn("text_message"), HasSubstr(textOf(message)));
        EXPECT_FALSE(files::isFile(downloadPath("k1.zip")));
        // The first Back closes the notice and shows the dialog with a button to try again; the
        // second closes the dialog along with the blur behind it.
        game.tapKey(Key::BACK);
        EXPECT_EQ(game.find<Button>("button_start").titleText(), textOf(TextId::RETRY));
        game.tapKey(Key::BACK);
        EXPECT_FALSE(game.shown<DialogChallengeMode>() || game.shown<BlurLayer>());
    }
    // A try again that fails says so again; one that works offers the fight.
    game.tap(tileOf(game, "k1"));
    awaitDownload(game);
    game.tap("button_ok");
    // The server still sends the package without a map, so this try fails too.
    game.tap("button_start");
    awaitDownload(game);
    EXPECT_THAT(textIn("text_message"), StartsWith(textOf(TextId::MESSAGE_INVALID_FILE)));
    game.tap("button_ok");
    // The list keeps version 1, and the old files and the record are untouched.
    EXPECT_EQ(localList(), list);
    EXPECT_EQ(files::read(downloadPath("k1/info.json")), R"({"name":"Own"})");
    EXPECT_THAT(files::read(game.dataFolder() + "player_level_progress.json").value_or(""),
                HasSubstr(R"("k1":{"min_time":5000,)"));
    publish("k1", R"({"name":"New"})");
    game.tap("button_start");
    awaitDownload(game);
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    EXPECT_EQ(game.find<Button>("button_start").titleText(), textOf(TextId::FIGHT));
    EXPECT_EQ(files::read(downloadPath("k1/info.json")), R"({"name":"New"})");
}

TEST_F(PlayerLevelSceneTest, EscapeDoesWhatBackOrCloseDoesOnTheBrowserItsDialogsAndItsNotices) {
    server.serve("/level/k1.zip", "", 404);
    browse(listOf(1));
    // A code that no level has is told as a code.
    tapCorner(game, 3);
    game.type("k1");
    game.tap("button_download");
    awaitDownload(game);
    EXPECT_THAT(textIn("text_message"), StartsWith(textOf(TextId::DOWNLOAD_NO_SUCH_LEVEL)));
    // Back closes one layer at a time: the notice first, the dialog for the code next.
    game.tapKey(Key::BACK);
    EXPECT_TRUE(game.shown<DialogDownloadLevel>());
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    game.tapKey(Key::BACK);
    EXPECT_FALSE(game.shown<DialogDownloadLevel>() || game.shown<BlurLayer>());

    game.tap("button_info");
    EXPECT_TRUE(game.shown<DialogDiary>());
    game.tapKey(Key::BACK);
    EXPECT_FALSE(game.shown<DialogDiary>() || game.shown<BlurLayer>());
    game.tapKey(Key::BACK);
    await<TitleLayout>(game);
    EXPECT_FALSE(data().playerLevelMode);
}

TEST_F(PlayerLevelSceneTest, TheBrowserCanBeLeftWhateverTheServerDoes) {
    // The server has no list yet and nothing is installed, so accepting the notice leads back to
    // the title.
    openBrowser(game);
    game.tap("button_ok");
    await<TitleLayout>(game);

    // An empty list is a valid answer: there are no pages, but no complaint either.
    browse("[]");
    EXPECT_FALSE(game.shown<LevelPages>() || game.shown<DialogMessageBox>());

    // The server never answers this one; the Back button has to work while the request is open.
    server.stall("/level/list.json");
    goTo(game, SCENE_PLAYER_LEVELS);
    game.tap("button_back");
    await<TitleLayout>(game);
    EXPECT_FALSE(data().playerLevelMode);
}

TEST_F(PlayerLevelSceneTest, AListThatDoesNotReadIsToldAndLeavesTheStoredOne) {
    publish("k1");
    browse(listOf(2));
    // The server's last good list, which the bad ones below must not replace.
    const std::string stored = files::read(downloadPath("list_server.json")).value_or("(none)");
    downloadLevel(game, "k1");
    game.tap("button_close");
    // Told as what arrived, a list: a file that is not one, or one too large to be one.
    const std::pair<std::string, TextId> cases[] = {{listOf(3).substr(0, 50), TextId::DOWNLOAD_NOT_A_LIST},
                                                    {"<html>", TextId::DOWNLOAD_NOT_A_LIST},
                                                    {std::string(33 << 20, 'x'), TextId::DOWNLOAD_LIST_TOO_LARGE}};
    for (const auto& [cut, told] : cases) {
        SCOPED_TRACE(cut.substr(0, 50));
        game.tap("button_back");
        await<TitleLayout>(game);
        browse(cut);
        // Waits by the real clock, since 33 MiB have to pass through the server first.
        ASSERT_TRUE(game.waitInRealTime([&] { return game.shown<DialogMessageBox>() != nullptr; }, 10));
        EXPECT_THAT(textIn("text_message"), StartsWith(textOf(told)));
        game.tap("button_ok");
        // With no usable list only the installed `k1` is shown, not `k2` from the earlier list.
        // The file fetched for the new list is gone as well.
        EXPECT_EQ(game.all<PlayerLevelButton>().size(), 1u);
        EXPECT_EQ(files::read(downloadPath("list_server.json")), stored);
        EXPECT_FALSE(files::isFile(downloadPath("list_fetched.json")));
    }
}

TEST_F(PlayerLevelSceneTest, ANoticeThatFailsToComeIsToldOnceTheListIsIn) {
    server.serve("/level/info.json", "", 503);
    browse(listOf(1));
    // The notice and the list are separate requests. The failure of the first is held back until
    // the list has arrived.
    ASSERT_TRUE(game.waitInRealTime([&] { return game.shown<DialogMessageBox>() != nullptr; }, 10));
    EXPECT_EQ(textIn("text_message"),
              textOf(TextId::DOWNLOAD_SERVER_FAILED) + "\n\n" + textOf(TextId::MESSAGE_DOWNLOAD_ERROR) + "-3，503");
    game.tap("button_ok");
    EXPECT_FALSE(game.shown<DialogMessageBox>());
    EXPECT_EQ(game.all<PlayerLevelButton>().size(), 1u);

    // When the list fails too, its own notice says it all.
    game.tap("button_back");
    await<TitleLayout>(game);
    server.serve("/level/list.json", "", 503);
    openBrowser(game);
    // Leaves time for a second dialog to appear, if there were one.
    game.wait(1);
    EXPECT_EQ(game.all<DialogMessageBox>().size(), 1u);
}

TEST_F(PlayerLevelSceneTest, AFullDiskIsToldAsSuchAndLeavesNothingBehind) {
    // Put in place before the first download, so that all the game fetches goes to the small disk.
    // Where it cannot be mounted, the test is skipped.
    const SmallDisk disk(downloadPath(""), 256);
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    // The first arrives but does not fit once unpacked; the second does not even arrive.
    server.serve("/level/k1.zip", packageOf("k1", "{}", {{"k1/padding.bin", std::string(1 << 20, '\0')}}));
    // 409,600 bytes from a generator with a fixed seed, so each run sends the same. They need not
    // form an archive, as the download already fails while being stored.
    std::string noise(400 << 10, '\0');
    std::ranges::generate(noise, std::mt19937(1));
    server.serve("/level/k2.zip", noise);
    browse(listOf(2));
    for (const char* key : {"k1", "k2"}) {
        SCOPED_TRACE(key);
        downloadLevel(game, key);
        // Compared as a whole: the text for a full disk comes without error codes.
        EXPECT_EQ(textIn("text_message"), textOf(TextId::MESSAGE_DISK_FULL));
        game.tap("button_ok");
        game.tap("button_close");
    }
    // Only the package that came, kept as after any download; no half-built folder and no partial file.
    EXPECT_THAT(files::list(downloadPath("")), ElementsAre("k1.zip", "list_server.json"));
}

TEST_F(PlayerLevelSceneTest, APackageIsUnpackedWhileTheFramesGoOn) {
    std::vector<ZipEntry> fillers;
    // So many small files that unpacking them takes longer than one frame.
    for (int index = 0; index < 1500; ++index)
        fillers.push_back({fmt::format("k1/filler/{}", index), "x"});
    server.serve("/level/k1.zip", packageOf("k1", "{}", fillers));
    browse(listOf(1));
    bool installed = false;
    const Connection listener = EVENT_DOWNLOAD_COMPLETE.listen([&] { installed = true; });
    game.tap(tileOf(game, "k1"));
    ASSERT_TRUE(game.waitInRealTime([&] { return files::isFile(downloadPath("k1.zip")); }));

    // Unpacked in the frame that brought the package, it would be installed by now.
    int frames = 0;
    // Steps frames until the install is announced, with the overlay in place all the while. The
    // limit keeps a lost announcement from looping forever.
    for (; !installed && frames < 100'000; ++frames) {
        EXPECT_TRUE(game.shown<WaitingOverlay>());
        game.step();
    }
    EXPECT_TRUE(installed);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(files::read(downloadPath("k1/filler/1499")), "x");
}

TEST_F(PlayerLevelSceneTest, ADialogStaysOpenWhileItDownloadsAndMayBeDestroyedMeanwhile) {
    server.stall("/level/k1.zip");
    browse(listOf(1));
    game.tap(tileOf(game, "k1"));
    // The close button does nothing this soon after the download began, and there is no start
    // button until it is over.
    game.tap("button_close");
    EXPECT_TRUE(game.shown<DialogChallengeMode>());
    EXPECT_EQ(game.tryFind("button_start"), nullptr);

    // Opening the browser again destroys the dialog while its download is still running.
    openBrowser(game);
    tapCorner(game, 3);
    game.tap("button_download");
    // An empty code is answered with a request for one, and nothing is fetched.
    EXPECT_EQ(textIn("text_message"), textOf(TextId::MESSAGE_INPUT_LEVEL_NAME));
    game.tap("button_ok");
    game.tap("textfield_levelname");
    game.type("k1");
    game.tap("button_download");
    // Neither a tap outside nor the OK button closes the dialog during its download. Leaving for
    // the title does, and no package is left behind.
    game.tap(Vec2{5, 5});
    game.tap("button_ok");
    EXPECT_TRUE(game.shown<DialogDownloadLevel>());
    goTo(game, START_LAYOUT);
    EXPECT_FALSE(files::isFile(downloadPath("k1.zip")));
}

TEST_F(PlayerLevelSceneTest, AListThatIsSlowToComeSaysSoAndTheBrowserCanBeLeft) {
    server.stall("/level/list.json");
    goTo(game, SCENE_PLAYER_LEVELS);
    game.wait(0.5);
    EXPECT_EQ(textIn("waiting_caption"), textOf(TextId::WAITING_FOR_SERVER));
    // The caption changes once `PATIENCE_SECONDS` have passed; the half second before only shows
    // what it said first.
    game.wait(PackageDownload::PATIENCE_SECONDS);
    EXPECT_EQ(textIn("waiting_caption"), textOf(TextId::MESSAGE_SERVER_SLOW));
    game.tap("button_back");
    await<TitleLayout>(game);
}

TEST_F(PlayerLevelSceneTest, AStalledDownloadCanBeLeftAfterAWhile) {
    server.stall("/level/k1.zip");
    browse(listOf(1));
    game.tap(tileOf(game, "k1"));
    game.wait(0.5);
    EXPECT_EQ(textIn("waiting_caption"), textOf(TextId::WAITING_FOR_SERVER));
    game.wait(PackageDownload::PATIENCE_SECONDS);
    EXPECT_EQ(textIn("waiting_caption"), textOf(TextId::MESSAGE_SERVER_SLOW));
    // The same button that is ignored early in a download closes the dialog now.
    game.tap("button_close");
    EXPECT_FALSE(game.shown<DialogChallengeMode>() || game.shown<BlurLayer>());

    tapCorner(game, 3);
    game.type("k1");
    game.tap("button_download");
    game.wait(PackageDownload::PATIENCE_SECONDS + 0.1);
    game.tap("button_ok");
    EXPECT_FALSE(game.shown<DialogDownloadLevel>() || game.shown<BlurLayer>());

    // Two abandoned downloads of this level must not block a third: the server now answers, and
    // the start button appears.
    publish("k1");
    downloadLevel(game, "k1");
    EXPECT_NE(game.tryFind("button_start"), nullptr);
}

TEST_F(PlayerLevelSceneTest, ALevelWhoseUpdateWasCutShortByACrashCanStillBePlayedOffline) {
    publish("k1");
    browse(listOf(1));
    downloadLevel(game, "k1");
    // The state between the two renames of an update: the folder `k1` is missing and its old
    // version lies aside.
    ASSERT_TRUE(files::rename(downloadPath("k1"), downloadPath("k1.old.tmp")));

    game.relaunch();
    // Neither the package nor a list that names the level can be had, so the tile and the battle
    // both depend on the old folder being put back.
    server.serve("/level/k1.zip", "", 503);
    browse("[]");
    downloadLevel(game, "k1");
    game.tap("button_start");
    EXPECT_EQ(winAndReturn(), "Own");
}

TEST_F(PlayerLevelSceneTest, TwoFingersOnTwoTilesOpenOneDialog) {
    publish("k1");
    publish("k2");
    browse(listOf(2));
    // Both fingers are down before either is lifted, so both tiles could take the tap.
    for (const int finger : {0, 1})
        game.press(Driver::centerOf(tileOf(game, finger == 0 ? "k1" : "k2")), finger);
    for (const int finger : {0, 1})
        game.release(finger);
    EXPECT_EQ(game.all<DialogChallengeMode>().size(), 1u);
}

TEST_F(PlayerLevelSceneTest, ANoticeOfAnotherVersionIsShownOnceAndOneThatIsNoNoticeChangesNothing) {
    // Serves one notice, opens the browser and gives the text shown. It waits for the dialog or
    // for the stored notice file, because a notice that is not shown would otherwise give nothing
    // to wait for.
    const auto visit = [&](const std::string& notice) {
        server.serve("/level/info.json", notice);
        browse("[]");
        EXPECT_TRUE(game.waitInRealTime(
            [&] { return game.shown<DialogDiary>() || files::isFile(downloadPath(SERVER_NOTICE_FILE)); }));
        return game.shown<DialogDiary>() ? textIn("text_message") : "(not shown)";
    };
    EXPECT_EQ(visit(R"({"v":0,"i":"zero"})"), "(not shown)");
    // The text of a little over a million characters is cut to 8,000.
    EXPECT_EQ(visit(R"({"v":4,"i":")" + std::string(1 << 20, 'x') + "\"}").size(), 8000u);
    // Version 2 comes after 4 and is still shown: a notice counts as new when its version differs,
    // not when it is higher.
    EXPECT_EQ(visit(R"({"v":2,"i":"two"})"), "two");
    // The same version with another text, a page that is not JSON, and JSON that is no object.
    // None is shown, and the info button still gives "two".
    for (const char* notice : {R"({"v":2,"i":"changed"})", "<html>", "[1]"})
        EXPECT_EQ(visit(notice), "(not shown)") << notice;
    game.tap("button_info");
    EXPECT_EQ(textIn("text_message"), "two");
    EXPECT_EQ(textIn("text_title"), textOf(TextId::PLAYER_LEVELS));
}

TEST_F(PlayerLevelSceneTest, ASwipeOrANotchTurnsOnePageAndTheViewAlwaysComesToRestOnOne) {
    // Eleven levels make only two pages, so the stored page 5 opens the last one; the stored
    // number stays until a page is turned.
    data().setPreviousPlayerLevelsPage(5);
    browse(listOf(11));
    EXPECT_EQ(pages().currentPage(), 1);
    EXPECT_EQ(data().previousPlayerLevelsPage, 5);
    EXPECT_EQ(game.tryFind("button_next_page"), nullptr);

    // There is no page beyond the last, and 20 units are too few to turn back. After both, the
    // tile rests exactly in its place.
    swipe(-300);
    swipe(20);
    EXPECT_EQ(Driver::centerOf(tileOf(game, "k11")), (Vec2{300, 720 * 0.66f}));
    game.takeSounds();
    // One unit more than before turns the page, with a single sound of flipping.
    swipe(21);
    EXPECT_EQ(data().previousPlayerLevelsPage, 0);
    EXPECT_THAT(game.takeSounds(), ElementsAre(HasSubstr("flip")));
    EXPECT_EQ(game.tryFind("button_previous_page"), nullptr);
    EXPECT_EQ(game.find("page_indicator").position(), (Vec2{624, 72}));

    game.wheel({640, 360}, -1);
    EXPECT_EQ(pages().currentPage(), 1);
    game.wait(0.5);
    // A drag of 40 units that starts on a tile, from x 300 to 340, turns the page and does not
    // open the level.
    game.drag(Driver::centerOf(tileOf(game, "k11")), {340, 720 * 0.66f});
    EXPECT_EQ(pages().currentPage(), 0);
    EXPECT_FALSE(game.shown<DialogChallengeMode>());
}

TEST_F(PlayerLevelSceneTest, TheCornerTapsMustComeWithinTwoSeconds) {
    // Also where the server knows no levels, which is when a code is most needed.
    for (const std::string& list : {listOf(1), std::string("[]")}) {
        browse(list);
        tapCorner(game, 2);
        game.wait(2.1);
        // Four taps in all, but the first two are too old by now. The one after the check is the
        // third in time and opens the dialog.
        tapCorner(game, 2);
        EXPECT_FALSE(game.shown<DialogDownloadLevel>()) << list;
        tapCorner(game, 1);
        EXPECT_TRUE(game.shown<DialogDownloadLevel>()) << list;
    }
}

TEST_F(PlayerLevelSceneTest, NothingThatAStrangerSendsOutgrowsItsTile) {
    const std::string endless(100'000, 'W');
    // The key holds characters with a meaning of their own in an address, so it must be escaped to
    // reach this path. The rating does not fit into 32 bits, and the icon is far larger than a
    // tile.
    server.serve("/level/a b?#.zip",
                 packageOf("a b?#", fmt::format(R"({{"name":"{0}","author":"{0}","rating":"99999999999"}})", endless),
                           {{"a b?#/icon.png", Image(900, 600).encodePng()}}));
    browse(R"([{"f":"end_of_levels","n":"The end"}, {"f":"a b?#","r":2147483647}])");
    // This row of the list is an end marker and not a level, so its tile opens nothing.
    game.tap(tileOf(game, "end_of_levels"));
    EXPECT_FALSE(game.shown<DialogChallengeMode>());

    // The same tile is looked at before and after the download, so it must be updated in place.
    const PlayerLevelButton& tile = tileOf(game, "a b?#");
    EXPECT_THAT(tile.ratingIcons(), SizeIs(PlayerLevelButton::MAX_STARS));
    downloadLevel(game, "a b?#");
    // Shows that the large icon was really loaded; the loop below then proves that it was scaled
    // to fit.
    ASSERT_EQ(tile.iconSprite()->contentSize(), (Size{900, 600}));
    const Rect face{{}, tile.contentSize()};
    for (const Node* part : tile.children()) {
        const Rect box = part->boundingBox();
        // Checks two opposite corners of each part, which is enough for an upright box to lie
        // within the tile.
        EXPECT_TRUE(face.contains(box.origin) && face.contains(box.origin + box.size.at({1, 1})));
    }
}

} // namespace
} // namespace vq::test

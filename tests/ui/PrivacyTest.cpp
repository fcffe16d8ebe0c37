/*
 * Walks through the privacy dialogs as a player would: the consent, the settings with the pages
 * behind them, and the terms that scroll by themselves. open() shows a dialog in a scene of its
 * own, then the tests tap its buttons and compare the web pages, sounds and events that follow.
 * Pages and sounds are drained by takeOpenedPages() and takeSounds(), so each check sees what is
 * new. Blur events are counted by the fixture until a test resets them.
 */
#include "core/Host.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/Url.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "support/GameDriver.h"
#include "ui/Layouts.h"
#include "ui/dialogs/BlurEvent.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/privacy/DialogPrivacyPolicy.h"
#include "ui/privacy/DialogPrivacySettings.h"
#include "ui/privacy/PrivacyPages.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace vq::test {
namespace {

constexpr const char* CLOSING_SOUND = "sounds/button_3.mp3";

class Privacy : public testing::Test {
protected:
    template <class T>
    T* open() {
        T* dialog = T::create();
        game.show(Scene::holding(dialog));
        // Drops what was heard before, so a test hears nothing but its own taps.
        game.takeSounds();
        return dialog;
    }

    // Members are built in this order, so the host is asked for its addresses after the driver
    // exists, and the counter is there before its listener.
    GameDriver game;
    const WebAddresses& web = Host::get().webAddresses();
    int blurEvents = 0;
    Connection blurListener = EVENT_HIDE_BLUR_LAYER.listen([this] { ++blurEvents; });
};

TEST_F(Privacy, consentStaysUntilItIsAnswered) {
    for (const std::string button : {"button_ok", "button_cancel"}) {
        std::vector<std::string> answers;
        auto* dialog = open<DialogPrivacyPolicy>();
        dialog->callbackOK = [&] { answers.emplace_back("button_ok"); };
        dialog->callbackCancel = [&] { answers.emplace_back("button_cancel"); };

        game.tap("button_privacy");
        game.tap("button_tos");
        // Neither the links nor a tap beside the dialog may answer it; the answers checked below
        // hold just the final button.
        game.tap(Vec2{10, 10});
        EXPECT_THAT(game.takeOpenedPages(), ElementsAre(web.privacyPageUrl + "/privacy", web.privacyPageUrl + "/tos"));

        game.tap(button);
        EXPECT_THAT(answers, ElementsAre(button));
        EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSING_SOUND));
        EXPECT_FALSE(game.shown<DialogPrivacyPolicy>());
    }
}

TEST_F(Privacy, aPageThatNoBrowserOpensIsShownWithItsAddressInThePlayersLanguage) {
    game.removeBrowser();
    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        LangManager::getInstance()->setLang(lang);
        open<DialogPrivacyPolicy>();
        game.tap("button_privacy");
        // Stops the test here when there is no box, as the lines below read its text.
        ASSERT_TRUE(game.shown<DialogMessageBox>()) << lang;
        const std::string message = game.find<Text>("text_message").text();
        // Compares just the beginning, since the full message has the address put into it.
        // substr() counts bytes: nine are three whole Chinese characters in UTF-8.
        EXPECT_THAT(message, StartsWith(textOf(TextId::MESSAGE_NO_BROWSER).substr(0, 9)));
        EXPECT_THAT(message, HasSubstr(servedFileUrl(web.privacyPageUrl + "/privacy")));
        game.tap("button_ok");
        EXPECT_FALSE(game.shown<DialogMessageBox>());
        EXPECT_TRUE(game.shown<DialogPrivacyPolicy>());
    }
}

TEST_F(Privacy, theWholeSummaryIsInViewInEveryLanguage) {
    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        LangManager::getInstance()->setLang(lang);
        open<DialogPrivacyPolicy>();
        const RichText& summary = *game.shown<RichText>();
        // The box is measured in the parent's coordinates, where 0 is the lower edge, so text too
        // long for its place would reach below it.
        EXPECT_GE(summary.boundingBox().minY(), 0) << lang;
        EXPECT_EQ(summary.text().find('<'), std::string::npos) << "markup that does not parse";
    }
}

TEST_F(Privacy, theCentreLinksSilentlyAndClosesWithoutAnEvent) {
    open<DialogPrivacySettings>();
    game.tap("button_privacy1");
    game.tap("button_sdk");
    // The sounds checked further down hold just the closing one, so opening these links has to be
    // silent. The second address ends in a value that is not compared.
    EXPECT_THAT(game.takeOpenedPages(), ElementsAre(web.privacyPageUrl + "/privacy",
                                                    StartsWith(web.levelServerUrl + "/privacy/tpsdk_huawei.html?a=")));
    game.tap("button_close");
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSING_SOUND));
    EXPECT_FALSE(game.shown<DialogPrivacySettings>());
    // Unlike the pages it opens, the centre itself sends no blur event.
    EXPECT_EQ(blurEvents, 0);
}

TEST_F(Privacy, everyPageClosesByItsButtonOrATapBesideIt) {
    // Opened once for all rounds, so it has to outlast every page that closes over it.
    open<DialogPrivacySettings>();
    for (const char* page : {"button_privacy2", "button_info_settings", "button_info_query", "button_info_list"}) {
        for (const bool beside : {false, true}) {
            SCOPED_TRACE(page);
            game.tap(page);
            // A tap on the title must leave the page open.
            game.tap("text_title");
            ASSERT_TRUE(game.shown<PrivacyPage>());
            // A press beside a dialog is not heard until this time has passed.
            game.wait(InputDispatcher::DELIBERATE_SECONDS);
            game.tap(beside ? Vec2{10, 10} : Driver::centerOf(game.find("button_ok")));
            EXPECT_FALSE(game.shown<PrivacyPage>());
            EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSING_SOUND));
            // Reads the count and sets it back to 0, so each round has to send exactly one event.
            EXPECT_EQ(std::exchange(blurEvents, 0), 1);
        }
    }
}

TEST_F(Privacy, theTermsHoldStillAtTheirTopAndThenCrawlToTheirEnd) {
    open<DialogPrivacyTermsSimple>();
    const ScrollView& view = game.find<ScrollView>("scrollview_info");
    const float start = view.innerPosition().y;
    // The position is that of the lower edge of the text, so a text taller than its view starts
    // below zero: 300 in a view of 100 gives -200.
    EXPECT_FLOAT_EQ(start, view.contentSize().height - view.innerSize().height) << "opens at its top";
    game.wait(SECONDS_AT_THE_TOP - 0.1);
    EXPECT_EQ(view.innerPosition().y, start) << "the first line is read whole";
    // The first 0.1 seconds use up the pause and the other 4 move the text by 20, which is 5
    // points a second.
    game.wait(4.1);
    EXPECT_NEAR(view.innerPosition().y - start, 20, 0.5);
    // Long enough for the whole way at that speed, though 20 points are already done. The text
    // must stop at exactly 0 and not run on.
    game.wait(-start / 5);
    EXPECT_EQ(view.innerPosition().y, 0);
}

TEST_F(Privacy, bothDataButtonsOpenTheSaveFolder) {
    open<DialogPrivacyInfoSettings>();
    game.tap("button_setup1");
    game.tap("button_setup2");
    // Both open a local folder address, without a sound and without closing the dialog.
    EXPECT_THAT(game.takeOpenedPages(), ElementsAre(StartsWith("file:"), StartsWith("file:")));
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_TRUE(game.shown<DialogPrivacyInfoSettings>());
}

} // namespace
} // namespace vq::test

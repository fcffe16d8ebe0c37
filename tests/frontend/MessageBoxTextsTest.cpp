/*
 * Puts the longest texts about saves and downloads into the game's message box and checks that
 * each is wholly visible without scrolling and that the panel stays on the screen. `everyMessage`
 * builds the texts from `textOf`, with their fields filled in by `filledIn` and lists of names
 * joined by `namesOf`. These depend on the language in use, so the list is made anew after a game
 * has been started in each language. Texts that may appear next to a battle's result are measured
 * a second time in that narrower place.
 */
#include "core/text/LangManager.h"
#include "engine/net/Downloader.h"
#include "engine/widget/ScrollView.h"
#include "frontend/download/LevelServer.h"
#include "support/GameDriver.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <span>
#include <vector>

using namespace engine;

namespace vq::test {
namespace {

// `everyMessage` names all of these in one sentence, splits them in the middle for the text of two
// paragraphs, and gives each its own messages about damage. A kind that is absent here makes the
// tested texts shorter than the game's.
constexpr TextId KINDS[] = {TextId::SAVE_PROGRAM,    TextId::SAVE_PROGRESS,  TextId::SAVE_SETTINGS,
                            TextId::SAVE_USED_CHIPS, TextId::SAVE_HELP,      TextId::SAVE_UNDO,
                            TextId::SAVE_PRIVACY,    TextId::SAVE_LEVEL_LIST};
/// As long as a usual save folder's name is.
constexpr const char* FOLDER = "/home/someone/.local/share/voltarquine/";

std::string filledIn(TextId id, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text = textOf(id);
    for (const auto& [name, value] : values) {
        // Doubled braces stand for literal ones: the name `what` gives the field `{what}`.
        const std::string field = fmt::format("{{{}}}", name);
        // The search goes on behind the value just put in, so a value that contains its own field
        // cannot keep the loop running. A field that the text lacks is passed over.
        for (std::size_t at = text.find(field); at != text.npos; at = text.find(field, at + value.size()))
            text.replace(at, field.size(), value);
    }
    return text;
}

/// Kinds of save in one sentence, as the game names them: all of them is the longest it can say.
std::string namesOf(std::span<const TextId> kinds) {
    // The joining words are not among the game's texts, so they are chosen here for Chinese or for
    // any other language.
    const bool isChinese = LangManager::getInstance()->isChinese();
    std::string names;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // The last name gets the "and". Three names give "A, B, and C", and two give "A, and B",
        // because the second is already the last.
        if (index > 0)
            names += index + 1 < kinds.size() ? (isChinese ? "、" : ", ") : (isChinese ? "以及" : ", and ");
        names += textOf(kinds[index]);
    }
    return names;
}

// One text and the ways it may be shown. The type matters only for the ordinary box; the one
// beside a result is created without it.
struct Message {
    std::string text;
    MessageBoxType type = MESSAGE_BOX_NOTICE;
    /// Whether it may be shown beside a battle's result.
    bool mayGoBeside = false;
};

/// Every text that the game gives in a message box about saves and downloads, each at its longest.
std::vector<Message> everyMessage() {
    const std::string all = namesOf(KINDS);
    // What waits for one reason and what waits for another are told in two paragraphs.
    const std::span<const TextId> half(KINDS, std::size(KINDS) / 2);
    // Takes whatever the first half left, so no kind would be lost if their number were odd.
    const std::span<const TextId> otherHalf(KINDS + half.size(), std::size(KINDS) - half.size());
    std::vector<Message> messages = {
        {filledIn(TextId::MESSAGE_QUIT_DISK_FULL, {{"what", all}}), MESSAGE_BOX_CONFIRM},
        {filledIn(TextId::MESSAGE_QUIT_FAILED, {{"what", all}, {"folder", FOLDER}}), MESSAGE_BOX_CONFIRM},
        {filledIn(TextId::MESSAGE_QUIT_DISK_FULL, {{"what", namesOf(half)}}) + "\n\n" +
             filledIn(TextId::MESSAGE_QUIT_FAILED, {{"what", namesOf(otherHalf)}, {"folder", FOLDER}}),
         MESSAGE_BOX_CONFIRM},
        {filledIn(TextId::MESSAGE_SAVE_DISK_FULL, {{"what", all}, {"folder", FOLDER}}), MESSAGE_BOX_NOTICE, true},
        {filledIn(TextId::MESSAGE_SAVE_FAILED, {{"what", all}, {"folder", FOLDER}}), MESSAGE_BOX_NOTICE, true},
        {filledIn(TextId::MESSAGE_CONVERSION_DISK_FULL, {{"folder", std::string(FOLDER) + "levels.unconverted/"}})},
        {filledIn(TextId::MESSAGE_CONVERSION_FAILED, {{"folder", std::string(FOLDER) + "levels.unconverted/"}})},
        {textOf(TextId::MESSAGE_SAVED_NOW), MESSAGE_BOX_NOTICE, true},
        {textOf(TextId::MESSAGE_INVALID_FILE)},
    };
    for (const TextId kind : KINDS) {
        // Both texts are handed the same four values; `filledIn` ignores those that a text does
        // not use. The name of the file set aside carries a number, which makes it longer than the
        // first such name would be.
        for (const TextId damaged : {TextId::MESSAGE_SAVE_DAMAGED, TextId::MESSAGE_SAVE_DAMAGED_KEPT}) {
            messages.push_back({filledIn(damaged, {{"what", textOf(kind)},
                                                   {"file", "progress.json"},
                                                   {"aside", "progress.json.damaged2"},
                                                   {"folder", FOLDER}}),
                                MESSAGE_BOX_NOTICE, true});
        }
    }
    const DownloadTask task{"http://levels.example/level/k1.zip", "/tmp/k1.zip", "k1"};
    // Eight failures times three things fetched give 24 texts, since the wording may depend on
    // both.
    for (const DownloadFailure failure :
         {DownloadFailure::NOT_FOUND, DownloadFailure::UNREACHABLE, DownloadFailure::NO_ANSWER, DownloadFailure::SERVER,
          DownloadFailure::CUT_SHORT, DownloadFailure::TOO_LARGE, DownloadFailure::STORAGE,
          DownloadFailure::UNREADABLE})
        for (const Fetched fetched : {Fetched::LIST, Fetched::LEVEL, Fetched::LEVEL_BY_CODE})
            messages.push_back({downloadErrorText(task, {.internalCode = 404, .failure = failure}, fetched)});
    // A full disk is known by its system error number, which no message of the loop above carries,
    // so it is added on its own.
    messages.push_back(
        {downloadErrorText(task, {.code = DownloadError::STORAGE, .internalCode = ENOSPC}, Fetched::LEVEL)});
    return messages;
}

// The text, its view and the panel are measured in their own coordinates. Their corners are
// brought into the world's here, so that boxes with different parents can be compared.
Rect worldBox(const Node& node) {
    return node.transformToWorld().bounds({{}, node.contentSize()});
}

TEST(MessageBoxTexts, EveryOneFitsItsBoxWholeInEveryLanguageAndOnEverySize) {
    for (const char* language : {"en", "ch", "ct"}) {
        for (const Size pixels : {Size{1280, 720}, Size{1024, 768}}) {
            // A new game for each language and size, started before `everyMessage` is called,
            // because the texts are read in the language of the running game.
            GameDriver game({.pixels = pixels, .language = language});
            game.show(Scene::create());
            const Rect screen({}, game.scene().contentSize());
            // The result of a battle, in the middle of the screen.
            const Rect result({screen.size.width / 2 - 240, screen.size.height / 2 - 250}, {480, 500});
            for (const Message& message : everyMessage()) {
                for (const bool beside : {false, true}) {
                    // Only messages marked for it are tried beside a result, where the box must
                    // share the screen with a panel of 480 by 500. On a screen of 1280 by 720
                    // units that panel takes x 400 to 880 and y 110 to 610.
                    if (beside && !message.mayGoBeside)
                        continue;
                    SCOPED_TRACE(fmt::format("{} {}x{}{}: {}", language, pixels.width, pixels.height,
                                             beside ? " beside a result" : "", message.text));
                    game.scene().addChild(beside ? DialogMessageBox::createBeside(message.text, result)
                                                 : DialogMessageBox::create(message.type, message.text));
                    game.wait(0.3);
                    const Rect view = worldBox(game.find("scrollview_info"));
                    const Rect text = worldBox(game.find("text_message"));
                    // The text is compared with the view as the box first shows it, so a text that
                    // could be read only by scrolling fails.
                    EXPECT_GE(text.minY(), view.minY());
                    EXPECT_LE(text.maxY(), view.maxY());
                    EXPECT_GE(text.minX(), view.minX());
                    EXPECT_LE(text.maxX(), view.maxX());
                    const Rect panel = worldBox(game.find("Panel_Main"));
                    // The part shared with the screen equals the panel only if no edge of the
                    // panel sticks out.
                    EXPECT_EQ(screen.intersection(panel), panel);
                    // The next round looks its nodes up by the same names, so the old box has to
                    // be gone by then.
                    game.scene().removeAllChildren();
                }
            }
        }
    }
}

} // namespace
} // namespace vq::test

#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/io/Desktop.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"
#include "support/GameDriver.h"
#include "ui/privacy/WebPages.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

TEST(SitePagesTest, WithoutAServerTheLegalPagesOpenAsFiles) {
    GameDriver game;
    openPrivacyPolicy();
    openTermsOfService();
    openSoftwareKitList();
    const std::vector<std::string> opened = game.takeOpenedPages();
    const std::string pages[] = {"privacy/index.html", "tos/index.html", "privacy/tpsdk_huawei.html"};
    ASSERT_EQ(opened.size(), std::size(pages));
    for (std::size_t page = 0; page < opened.size(); ++page)
        EXPECT_EQ(servedFileUrl(opened[page]), desktop::fileUrl(files::resolve("site/" + pages[page])));

    const std::string saves = desktop::fileUrl(game.dataFolder());
    EXPECT_EQ(servedFileUrl(saves), saves);
    files::write(game.dataFolder() + "index.html", "");
    EXPECT_EQ(servedFileUrl(saves + "?a=1"), saves + "index.html");
    EXPECT_EQ(servedFileUrl("https://example.org/tos?a=1"), "https://example.org/tos?a=1");
}

TEST(SitePagesTest, TheSolutionsPageKnowsEveryChipByTheNameThatTheGameGivesIt) {
    const GameDriver game;
    const DataManager& data = *DataManager::getInstance();
    const Json looks = Json::load(sourcePath("content/site/solutions/chips.json"));
    const Json texts = Json::load("langs/en.json");
    const auto expectLook = [&](const char* kind, const std::string& key, TextId name) {
        const JsonView look = looks[kind][key];
        const std::string value = look["value"].asString();
        const std::string mode = value.size() > 4 ? value.substr(2, value.size() - 4) : "";
        EXPECT_THAT(textOf(name), testing::AnyOf(texts[look["name"].asString()].asString(), texts[mode].asString()));
        EXPECT_TRUE(files::isFile("site/chips/" + look["sign"].asString() + ".png")) << kind << " " << key;
    };
    for (const auto& [id, chip] : data.conditionChips)
        expectLook("conds", std::to_string(id), chip.nameId);
    for (const auto& [id, chip] : data.commandChips)
        if (chip.paramType != ChipParamType::PARAM_SELECT_MODE)
            expectLook("comds", std::to_string(id), chip.nameId);
    for (const auto& [mode, name] : data.moveModeTextIds)
        expectLook("comds", fmt::format("{}/{}", numberOf(CommandId::SET_MOVE_MODE), numberOf(mode)), name);
    for (const auto& [type, name] : data.targetTypeTextIds)
        expectLook("comds", fmt::format("{}/{}", numberOf(CommandId::SET_TARGET), numberOf(type)), name);
}

} // namespace
} // namespace vq::test

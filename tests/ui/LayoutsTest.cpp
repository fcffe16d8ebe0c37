/*
 * Loads every .csb layout under res/ in each of three languages and expects it to have children.
 */
#include "ui/Layouts.h"

#include "StageTest.h"
#include "engine/io/Files.h"

#include <filesystem>

using namespace engine;

namespace vq::test {
namespace {

using Layouts = StageTest;

// A missing picture, font or class is reported, which fails the test.
TEST_F(Layouts, EveryFileBuildsInEveryLanguage) {
    std::vector<std::string> layouts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::installFolder() + "res"))
        if (entry.path().extension() == ".csb")
            layouts.push_back(entry.path());
    // With no layouts found, the loops below would pass without testing anything.
    ASSERT_FALSE(layouts.empty());

    for (const LangId lang : {LANG_EN, LANG_CH, LANG_CT}) {
        // Set before loading, because the layout is localized as it loads.
        LangManager::getInstance()->setLang(lang);
        for (const std::string& file : layouts)
            EXPECT_FALSE(loadLocalizedLayout(file)->children().empty()) << file;
    }
}

} // namespace
} // namespace vq::test

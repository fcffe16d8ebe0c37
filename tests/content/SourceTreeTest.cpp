// Rules of the source tree that the compiler alone would let slip.

#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vq::test {
namespace {

namespace fs = std::filesystem;

/// The folders of src/, from the bottom up.
constexpr std::array<std::string_view, 9> LAYERS{"engine", "core", "effects",  "battle", "ui",
                                                 "editor", "hud",  "frontend", "host"};
/// The files that call upward, each behind a header of its own layer (docs/architecture.md).
constexpr std::array<std::string_view, 4> CALLS_UPWARD{"core/Screens.cpp", "battle/BattleView.cpp",
                                                       "editor/EditorHost.cpp", "hud/BattleExits.cpp"};

struct Line {
    std::string file; ///< Below src/.
    int number;
    std::string text;
};

std::vector<Line> linesOfSources() {
    const fs::path root = sourcePath("src");
    std::vector<Line> lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        std::ifstream in(path);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number)
            lines.push_back({fs::relative(path, root).generic_string(), number, text});
    }
    return lines;
}

std::ptrdiff_t layerOf(std::string_view folder) {
    const auto* found = std::ranges::find(LAYERS, folder);
    return found != LAYERS.end() ? found - LAYERS.begin() : -1;
}

TEST(SourceTree, eachLayerIncludesOnlyThoseBelowItButForTheFilesThatCallUpward) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]*)")re");
    std::vector<std::string> breaches;
    std::set<std::string, std::less<>> callingUpward;
    for (const Line& line : linesOfSources()) {
        std::smatch match;
        if (!std::regex_search(line.text, match, include))
            continue;
        const std::string included = match[1].str();
        const std::ptrdiff_t own = layerOf(line.file.substr(0, line.file.find('/')));
        // A path from the including file's own folder would hide the layer it reaches.
        const std::ptrdiff_t layer = layerOf(included.substr(0, included.find('/')));
        if (layer < 0) {
            breaches.push_back(line.file + ":" + std::to_string(line.number) +
                               ": names no folder of src/: " + line.text);
            continue;
        }
        if (layer <= own)
            continue;
        if (std::ranges::find(CALLS_UPWARD, line.file) != CALLS_UPWARD.end())
            callingUpward.insert(line.file);
        else
            breaches.push_back(line.file + ":" + std::to_string(line.number) + ": " + line.text);
    }
    EXPECT_THAT(breaches, testing::IsEmpty());
    // The list is no longer than it needs to be.
    EXPECT_THAT(callingUpward,
                testing::ElementsAreArray(std::set<std::string>(CALLS_UPWARD.begin(), CALLS_UPWARD.end())));
}

// An inline function defined in a .cpp compiles, and then fails to link for a caller in another file. What a header
// declares is defined once, and a file's own helpers live in its unnamed namespace.
TEST(SourceTree, noCppFileDefinesAnythingInline) {
    const std::regex definition(R"(^\s*inline\s)");
    std::vector<std::string> breaches;
    for (const Line& line : linesOfSources())
        if (line.file.ends_with(".cpp") && std::regex_search(line.text, definition))
            breaches.push_back(line.file + ":" + std::to_string(line.number) + ": " + line.text);
    EXPECT_THAT(breaches, testing::IsEmpty());
}

// The game names a font only by the faces of its table, which the bake checks against the installed files; the engine
// knows no table, and names only the face that it falls back on.
TEST(SourceTree, onlyTheFontTableNamesAFontFile) {
    const std::regex fontFile(R"("fonts/)");
    std::vector<std::string> breaches;
    for (const Line& line : linesOfSources())
        if (line.file != "core/text/Fonts.h" && !line.file.starts_with("engine/") &&
            std::regex_search(line.text, fontFile))
            breaches.push_back(line.file + ":" + std::to_string(line.number) + ": " + line.text);
    EXPECT_THAT(breaches, testing::IsEmpty());
}

} // namespace
} // namespace vq::test

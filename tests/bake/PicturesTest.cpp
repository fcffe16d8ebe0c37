/*
 * Checks how SVG sources become pictures and sheets. Some tests bake a whole folder and look at
 * names, formats, job counts or errors; others stop at readPictures() and rasterize() and compare
 * single pixels; one gives frames straight to pack() and measures their spacing. The last test
 * reads the game's own help sources and works out how large their Chinese text appears on the
 * screen.
 */
#include "Kitchen.h"
#include "bake/art/Bitmap.h"
#include "bake/art/Sheet.h"
#include "engine/base/Strings.h"
#include "engine/text/LineBreaks.h"
#include "ui/Layouts.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace vq::test {
namespace {

using namespace bake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A pixel is alpha, red, green, blue from the top byte down; 0 is transparent.
constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t BLUE = 0xff0000ff;

class Pictures : public testing::Test {
protected:
    Path draw(const std::string& name, const std::string& markup) const {
        return kitchen.write("art/" + name, "<svg>" + markup + "</svg>");
    }

    // Stops before anything is baked. Each call replaces the source of the one before.
    std::vector<Picture> read(const std::string& markup, const Variables& variant = {}) const {
        return readPictures(kitchen.content(), draw("ui/test.svg", markup), variant);
    }

    Kitchen kitchen{{{"pictures", 1, planPictures}}};
};

TEST_F(Pictures, NamesSizesAndFormatsFollowTheSource) {
    kitchen.write("art/ui/plain.svg", R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)");
    // A range keeps its leading zero, 09 and 10. Names are relative to the source's folder under
    // art/, so ../ from ui/ and a leading / both reach the root of res/.
    draw("ui/many.svg", R"(<each n="09..10"><picture name="n{n}.png" size="4 4" scales="1"/></each>
        <picture name="/photo.jpg" size="4 4" scales="1"/>
        <sheet name="../set.plist" texture="set.pvr.ccz"><picture name="a.png" size="4 6"/></sheet>)");
    draw("more.svg", R"(<sheet name="set.plist"><picture name="b.png" size="3 2"/></sheet>)");

    ASSERT_THAT(kitchen.bake().errors, IsEmpty());
    // Pictures come at two sizes unless scales says 1, so plain and the sheet's texture each have
    // an @2x file.
    EXPECT_THAT(kitchen.baked(), ElementsAre("photo.jpg", "set.plist", "set.pvr.ccz", "set@2x.pvr.ccz", "ui/n09.png",
                                             "ui/n10.png", "ui/plain.png", "ui/plain@2x.png"));
    EXPECT_EQ(readFile(kitchen.res() / "photo.jpg").substr(0, 2), "\xff\xd8");
    EXPECT_EQ(readFile(kitchen.res() / "set.pvr.ccz").substr(1, 3), "PNG");
    const engine::Json sheet = readJson(kitchen.res() / "set.plist");
    EXPECT_EQ(sheet["texture"].asString(), "set.pvr.ccz");
    // Left, top, width and height: the frame stands 2 in from both edges.
    EXPECT_EQ(sheet["frames"]["a.png"].text(), "[2,2,4,6]");
    EXPECT_EQ(sheet["frames"]["b.png"].at(2).asInt(), 3);
}

TEST_F(Pictures, VariantsReachStylesDefinitionsAndConditions) {
    draw("_shared.svg", R"(<let ink="red"/><defs><rect id="dot" x="{x}" width="1" height="1" fill="{ink}"/></defs>)");
    const std::string markup = R"(<style>.state-down .face { fill: blue }</style><let x="1"/>
        <each state="up down"><picture name="{state}.png" size="4 1" origin="1 0">
          <rect class="face" x="-1" width="1" height="1" fill="red"/>
          <use href="#dot" if="{state} in hover up"/>
          <paste href="#dot" x="{max(1, 2) * -cos(180) + 7 % 4 - 3}" ink="blue"/>
        </picture></each>)";

    const std::vector<Picture> pictures = read(markup);
    ASSERT_EQ(pictures.size(), 2u);
    // Origin 1 shifts x by 1. For up, the face at -1 fills pixel 0, the used dot at its default x
    // of 1 fills pixel 2, and the pasted one fills pixel 3: max(1, 2) * -cos(180) + 7 % 4 - 3 is 2
    // + 3 - 3 = 2, with cos in degrees.
    EXPECT_THAT(rasterize(pictures[0], 1).pixels, ElementsAre(RED, 0, RED, BLUE));
    // For down, the style turns the face blue and the condition leaves out the used dot.
    EXPECT_THAT(rasterize(pictures[1], 1).pixels, ElementsAre(BLUE, 0, 0, BLUE));
    // The variant beats both let elements, so the used dot is blue at x 0; the pasted one sets its
    // own x and ink and stays.
    EXPECT_THAT(rasterize(read(markup, {{"ink", "blue"}, {"x", "0"}})[0], 1).pixels, ElementsAre(RED, BLUE, 0, BLUE));
}

TEST_F(Pictures, AChangedDefinitionRedoesOnlyItsUsers) {
    draw("a.svg", R"(<picture name="a.png" size="2 2"><use href="#dot"/></picture>
                     <picture name="b.png" size="9 9"><circle r="{rand(1, 9)}"/></picture>)");
    draw("_shared.svg", R"(<defs><circle id="dot" r="1"/></defs>)");
    EXPECT_EQ(kitchen.bake().jobsRun, 2);
    draw("_shared.svg", R"(<defs><circle id="dot" r="2"/></defs>)");
    // b.png must stay untouched, which holds only if rand gives the same number at each bake.
    EXPECT_EQ(kitchen.bake().jobsRun, 1);
}

TEST_F(Pictures, TextUsesOnlyTheGamesFonts) {
    const auto lettered = [&](const std::string& family, const std::string& text) {
        const std::string element = "<text y='20' font-size='20' font-family='" + family + "'>" + text + "</text>";
        return rasterize(read("<picture name='t.png' size='60 30'>" + element + "</picture>")[0], 1).pixels;
    };
    EXPECT_NE(lettered("Play", "Ag"), lettered("Jura", "Ag"));
    // Chinese falls back to a font that has it: the result differs from an empty drawing.
    EXPECT_NE(lettered("Play", "中文"), lettered("Play", ""));
    // The full stop sits low on the left in mainland type and in the middle in Taiwan's, which
    // tells the two faces apart.
    EXPECT_NE(lettered("Noto Sans CJK SC", "。"), lettered("Noto Sans CJK TC", "。"));
    // A family outside the game's own behaves like one that does not exist, even where the system
    // has it.
    EXPECT_EQ(lettered("DejaVu Serif", "Ag"), lettered("No Such Font", "Ag"));
}

TEST_F(Pictures, MistakesAreReportedWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<picture></svg>", "bad.svg:2: "},
        {"<picture name='a.png' size='1 1'>\n\n<rect x='{y + 1}'/></picture>", "bad.svg:3: no variable 'y'"},
        {"<picture name='a.png' size='1 1'><use href='#lost'/></picture>", "the id 'lost'"},
        {"<picture name='a.png' size='1 1'><rect x='{1 / 0}'/></picture>", "not a number"},
        {"<each a='1 2' b='1'><picture name='a.png' size='1 1'/></each>", "'b' has 1 values"},
        {"<picture name='a.png' size='1'/>", "two numbers"},
        {"<picture name='a.gif' size='1 1'/>", "must end in"},
        {"<picture name='../a.png' size='1 1'/>", "outside res/"},
        {"<rect/><picture name='a.png' size='1 1'/>", "<rect> stands outside"},
        {"<defs><g id='g'><paste href='#g'/></g></defs><picture name='a.png' size='1 1'><paste href='#g'/></picture>",
         "without end"},
        {"<sheet name='s.plist'><each i='1 2'><picture name='a' size='1 1'/></each></sheet>", "already has a frame"},
    };
    for (const auto& [markup, complaint] : cases) {
        draw("bad.svg", markup);
        EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr(complaint))) << markup;
    }
}

TEST_F(Pictures, PackedFramesKeepTheirDistance) {
    const std::vector<Picture> frames =
        read(R"x(<each i="1..80"><picture name="{i}" size="{rand(1, 90)} {rand(1, 90)}"/></each>)x");
    const Packing packing = pack(frames);
    constexpr int MARGIN = 2;

    // Each frame claims its area plus 2 pixels all round. A frame 10 wide at left 2 claims columns
    // 0 to 13, so a neighbour on its right starts at 16 at the earliest; a pixel counted twice
    // means two frames are too close.
    Bitmap uses(packing.width, packing.height);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const auto [left, top] = packing.places[index];
        const int right = left + frames[index].width + MARGIN;
        const int bottom = top + frames[index].height + MARGIN;
        // Checked before counting, as a margin beyond the edge would index outside the bitmap.
        ASSERT_TRUE(left >= MARGIN && top >= MARGIN && right <= packing.width && bottom <= packing.height);
        for (int y = top - MARGIN; y < bottom; ++y) {
            for (int x = left - MARGIN; x < right; ++x)
                ++uses.at(x, y);
        }
    }
    EXPECT_EQ(std::ranges::max(uses.pixels), 1u);
    EXPECT_LE(packing.width * packing.height, 1024 * 512);
}

/// How many Chinese texts `picture` holds, each checked to read at no less than the size that every text keeps on the
/// screen when the picture is drawn `scale` times its size in points.
int checkChineseSize(const Picture& picture, float scale) {
    // Takes a text whose words stand directly inside it: group 1 is the size, group 2 the words.
    const std::regex text(R"re(<text[^>]* font-size="([0-9.]+)"[^>]*>([^<]*)</text>)re");
    int checked = 0;
    for (auto found = std::sregex_iterator(picture.svg.begin(), picture.svg.end(), text);
         found != std::sregex_iterator(); ++found) {
        const std::u32string characters = engine::decodeUtf8((*found)[2].str());
        if (std::ranges::none_of(characters, engine::isChineseCharacter))
            continue;
        ++checked;
        // The 0.01 absorbs rounding in the product.
        EXPECT_GE(std::stof((*found)[1]) * scale + 0.01f, READABLE_TEXT_SIZE)
            << picture.name << ": " << (*found)[2].str();
    }
    return checked;
}

/// The help pages show the example programs at the size of their pictures, a fraction of the editor's own, and the
/// editor's animations at their rig's scale; the Chinese of their labels and captions stays readable.
TEST(HelpPictures, ChineseReadsAtTheReadableSize) {
    const std::regex viewBox(R"re(viewBox="0 0 ([0-9.]+) )re");
    int checked = 0;
    for (const Picture& picture : readPictures(sourcePath("content"), sourcePath("content/art/help/programs.svg"))) {
        std::smatch box;
        ASSERT_TRUE(std::regex_search(picture.svg, box, viewBox)) << picture.name;
        // Width in points over viewBox width: 300 over 600 draws at half size, so a font size of
        // 40 reads as 20.
        checked += checkChineseSize(picture, static_cast<float>(picture.width) / std::stof(box[1]));
    }
    EXPECT_GT(checked, 0);

    std::ifstream rig(sourcePath("content/skeletons/help/editor_chinese.json"));
    // Kept in a variable because the match in scale points into it until the last use.
    const std::string json((std::istreambuf_iterator<char>(rig)), std::istreambuf_iterator<char>());
    std::smatch scale;
    ASSERT_TRUE(std::regex_search(json, scale, std::regex(R"re("root\.scale": ([0-9.]+))re")));
    const std::pair<const char*, const char*> languages[] = {{"ch", "移动方式"}, {"ct", "移動方式"}};
    for (const auto& [lang, move] : languages) {
        // Counted anew, so each language must show some Chinese by itself.
        checked = 0;
        for (const Picture& picture :
             readPictures(sourcePath("content"), sourcePath("content/skeletons/help/editor.svg"),
                          {{"lang", lang}, {"move", move}}))
            checked += checkChineseSize(picture, std::stof(scale[1]));
        EXPECT_GT(checked, 0) << lang;
    }
}

} // namespace
} // namespace vq::test

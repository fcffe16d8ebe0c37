/*
 * Runs the baker on small source trees and checks its bookkeeping: which jobs run, which are kept,
 * and which outputs disappear. Within a test the order of writes and bakes matters, since each
 * bake is judged against what the previous one left in res/. One test instead checks the links and
 * names of the installed fonts.
 */
#include "Kitchen.h"
#include "bake/art/SystemFonts.h"

#include <fstream>

namespace vq::test {
namespace {

using namespace bake;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Step COPIES{"copies", 1, planCopies};

TEST(Bake, RedoesOnlyWhatChangedAndRemovesWhatHasNoSource) {
    const Kitchen kitchen({COPIES});
    kitchen.write("texts/lang/en.json", "{}");
    kitchen.write("levels/level_1/solution/ai.json", "{}");
    const Path map = kitchen.write("levels/level_1/map.tmx", "map");
    kitchen.write("shaders/flash.frag", "one");
    // Four files are written but three jobs run: the solution's ai.json is not copied. The texts/
    // part of a path is dropped in res/, while levels/ and shaders/ stay.
    EXPECT_EQ(kitchen.bake().jobsRun, 3);
    EXPECT_THAT(kitchen.baked(), ElementsAre("lang/en.json", "levels/level_1/map.tmx", "shaders/flash.frag"));

    // Written again with the same text, so a new file time alone is no change.
    kitchen.write("shaders/flash.frag", "one");
    EXPECT_EQ(kitchen.bake().jobsRun, 0);

    kitchen.write("shaders/flash.frag", "two");
    remove(map);
    // One job for the new text; the removed map costs none, and its emptied folders go too.
    EXPECT_EQ(kitchen.bake().jobsRun, 1);
    EXPECT_EQ(readFile(kitchen.res() / "shaders/flash.frag"), "two");
    EXPECT_FALSE(exists(kitchen.res() / "levels"));

    remove(kitchen.res() / "lang/en.json");
    std::ofstream(kitchen.res() / "shaders/flash.frag") << "damaged";
    // A missing output and a damaged one are both made again, though their sources are the same.
    EXPECT_EQ(kitchen.bake().jobsRun, 2);

    // Only the version differs from COPIES, and that redoes both remaining files.
    const Step newer[] = {{"copies", 2, planCopies}};
    EXPECT_EQ(bakeAll(kitchen.content(), kitchen.res(), newer).jobsRun, 2);
}

TEST(Bake, LinksTheFontsAndFindsEachNamedFaceInItsFile) {
    const Kitchen kitchen({{"fonts", 1, planFonts}});
    EXPECT_THAT(kitchen.bake().errors, IsEmpty());
    for (const FontFile& font : FONT_FILES) {
        EXPECT_TRUE(is_symlink(kitchen.res() / font.name)) << font.name;
        EXPECT_EQ(read_symlink(kitchen.res() / font.name).filename(), font.installed);
    }
    // The faces of a collection are told apart by their own names, not by their places in it, and a face of another
    // region of the same design fails though it is well named.
    using enum FaceLanguage;
    for (const NamedFace& face : NAMED_FACES)
        EXPECT_NO_THROW(checkFace(face)) << face.name;
    const NamedFace wrong[] = {
        {"fonts/title_ch.ttf#Noto Sans CJK TC", "Noto Sans CJK TC", "Regular", CHINESE_TAIWAN},
        {"fonts/syht.ttf#Noto Sans CJK XX", "Noto Sans CJK XX", "Regular", CHINESE_TAIWAN},
        {"fonts/syht.ttf#Noto Sans CJK HK", "Noto Sans CJK HK", "Regular", CHINESE_TAIWAN},
        {"fonts/syht.ttf#Noto Sans CJK TC", "Noto Sans CJK TC", "Regular", CHINESE_MAINLAND},
        {"fonts/xolonium.ttf", "Play", "Regular", CHINESE_MAINLAND},
        {"fonts/other.ttf", "Play", "Regular", ENGLISH},
    };
    for (const NamedFace& face : wrong)
        EXPECT_THROW(checkFace(face), BakeError) << face.name << " " << static_cast<int>(face.language);
}

TEST(Bake, ABadSourceFailsEveryTimeAndKeepsTheRest) {
    const Kitchen kitchen({COPIES});
    kitchen.write("texts/good.json", "{}");
    kitchen.write("texts/bad.json", "{\n,");
    // The 2 is the line of the stray comma.
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(AllOf(HasSubstr("bad.json: "), HasSubstr("2"))));
    // A failure is not remembered as done: the second bake reports it again with no source
    // changed.
    EXPECT_EQ(kitchen.bake().errors.size(), 1u);

    kitchen.write("texts/bad.json", "[]");
    const BakeResult mended = kitchen.bake();
    EXPECT_THAT(mended.errors, IsEmpty());
    // The kept job is good.json, which was baked although its neighbour failed.
    EXPECT_EQ(mended.jobsKept, 1);
}

TEST(Bake, TwoSourcesMayNotMakeOneFile) {
    const Kitchen kitchen({COPIES});
    kitchen.write("shaders/a.frag", "first");
    // Without texts/ this lands on shaders/a.frag, where the first file already goes.
    const Path second = kitchen.write("texts/shaders/a.frag", "second");
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr("shaders/a.frag is also made by")));

    remove(second);
    EXPECT_THAT(kitchen.bake().errors, IsEmpty());
    EXPECT_EQ(readFile(kitchen.res() / "shaders/a.frag"), "first");
}

TEST(Bake, NeverEmptiesAnotherFolder) {
    const Kitchen kitchen({});
    const Path precious = kitchen.write("art/precious.svg", "<svg/>");
    // With no steps, nothing in the folder has a source, so a bake that accepted it would clear
    // it.
    EXPECT_EQ(bakeAll(kitchen.content(), precious.parent_path(), {}).errors.size(), 1u);
    EXPECT_TRUE(exists(precious));
}

} // namespace
} // namespace vq::test

/*
 * Bakes a small website from the real page forms plus made-up levels, then checks the level list,
 * the downloadable packages and the pages of solutions. The fixture fills the kitchen's content
 * folder before a test starts. A test may then add robot programs or overwrite a file, calls
 * bake(), looks at the errors and reads results back through baked(). Inputs stay in the folder,
 * so a second bake in one test starts from everything written so far.
 */
#include "Kitchen.h"
#include "engine/io/Archive.h"
#include "support/TestLevel.h"

#include <sys/stat.h>
#include <zip.h>

#include <map>

using namespace testing;

namespace vq::test {
namespace {

/// The Unix mode of each entry, which is what someone who unpacks the package by hand gets.
std::map<std::string, unsigned> modesIn(const std::string& package) {
    std::map<std::string, unsigned> modes;
    // The first zero leaves the buffer with the caller: libzip reads straight from `package`,
    // which has to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive) {
        // libzip takes over the source only when opening succeeds, so after a failure it has to be
        // freed here. The caller then gets an empty map.
        zip_source_free(source);
        return modes;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
        // The upper 16 bits hold a mode only if the entry was made for Unix. Any other system
        // gives 0, which matches neither mode the test expects.
        modes[zip_get_name(archive, index, 0)] = system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
    }
    zip_discard(archive);
    return modes;
}

/// The real forms and words, with one level of each kind.
class SiteTest : public Test {
protected:
    SiteTest() {
        for (const std::string name : {"site/frame.html", "site/notice.json", "site/solutions", "texts/langs"}) {
            // copy() does not create missing parents. Without options it takes the files of a
            // directory, but does not go down into its subfolders.
            create_directories((kitchen.content() / name).parent_path());
            std::filesystem::copy(sourcePath("content/" + name), kitchen.content() / name);
        }
        kitchen.write("site/list.json", R"([{"f": "k", "v": 3}])");
        kitchen.write("site/levels/k/map.tmx", "map");
        // Rating and joystick are strings here but have to come out as the numbers 2 and 1 in the
        // list.
        kitchen.write("site/levels/k/info.json", R"({"name": "N", "author": "A", "rating": "2", "joystick": "1"})");
        kitchen.write("site/levels/k/icon.svg", R"(<svg width="4" height="4"/>)");
        kitchen.write("site/levels/k/solution/input.txt", "secret");

        kitchen.write("levels/level_1/map.tmx", TestLevel({"###", "#1#", "###"}).robot('1').tmx());
        // The name holds markup characters, so that the page shows whether it escapes them.
        for (const std::string code : {"en", "ch", "ct"})
            kitchen.write("levels/level_1/info_" + code + ".json", R"({"name": "<Cats & dogs>"})");
    }

    void writeSolution(int robot, std::string_view program) const {
        kitchen.write("levels/level_1/solution/group_1/robot_" + std::to_string(robot) + "/ai_1.json", program);
    }
    [[nodiscard]] std::string baked(const std::string& name) const {
        return bake::readFile(kitchen.res() / "site" / name);
    }

    Kitchen kitchen{{{"site", 1, bake::planSite}}};
};

TEST_F(SiteTest, ALevelIsListedFromItsOwnInformationAndPackedWithoutItsSolutionOrATime) {
    ASSERT_THAT(kitchen.bake().errors, IsEmpty());
    EXPECT_EQ(baked("level/list.json"), R"([{"f":"k","v":3,"n":"N","a":"A","r":2,"j":1}])");
    const std::string package = baked("level/k.zip");
    EXPECT_THAT(engine::Archive(package).names(),
                UnorderedElementsAre("k/", "k/map.tmx", "k/info.json", "k/icon.png", "k/icon@2x.png"));
    // A package starts with a ZIP local header, whose time and date fill bytes 10 to 13. Time 0
    // and the little-endian date 0x0021 (month 1, day 1, year 0) mean midnight on 1 January 1980.
    // The expected string needs its length, as it would otherwise end at the first zero byte.
    constexpr std::size_t TIME_OFFSET = 10;
    EXPECT_EQ(package.substr(TIME_OFFSET, 4), std::string("\0\0\x21\0", 4));
    for (const auto& [name, mode] : modesIn(package))
        EXPECT_EQ(mode, name.ends_with('/') ? (S_IFDIR | 0755U) : (S_IFREG | 0644U)) << name;
}

TEST_F(SiteTest, TheSolutionsPageSpellsProgramsOutInEachLanguage) {
    // Robots 1 and 2 get the same program, and the page has to name them side by side.
    for (const int robot : {1, 2})
        writeSolution(robot, R"({"ai": [{"conds": [{"cid": 4, "op": 0, "param": 30}],
                                         "children": [{"comds": [{"cid": 1, "param": 8, "data": "AB&"}]}]}]})");
    writeSolution(3, R"({"ai": [{"conds": [{"cid": 10, "op": 0, "param": 0}]}]})");
    ASSERT_THAT(kitchen.bake().errors, IsEmpty());
    EXPECT_THAT(baked("index.html"), AllOf(HasSubstr("&lt;Cats &amp; dogs&gt;"), HasSubstr("Robot <b>1</b><b>2</b>"),
                                           HasSubstr("Own durability<b>&lt; 30%"), HasSubstr("<i>2</i>"),
                                           HasSubstr("A › B › Loop"), HasSubstr("&lt; 12h</b>")));
    EXPECT_THAT(baked("index_ch.html"), HasSubstr("A › B › 循环"));
    EXPECT_THAT(baked("index_ct.html"), HasSubstr("A › B › 循環"));
}

TEST_F(SiteTest, AnUnknownChipAndAListedLevelThatIsMissingStopTheBake) {
    writeSolution(1, R"({"ai": [{"conds": [{"cid": 99}]}]})");
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr("robot_1/ai_1.json")));
    // The bad program is still in place, yet the missing level has to be the only error now.
    kitchen.write("site/list.json", R"([{"f": "typo"}])");
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr("typo/info.json")));
}

} // namespace
} // namespace vq::test

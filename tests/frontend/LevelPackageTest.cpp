/*
 * Installs level archives built in memory into a throwaway save folder and compares a snapshot of
 * the whole folder before and after, so a stray write shows as clearly as a missing one. The
 * fixture lays down the same starting files for each test; `install` opens and unpacks one archive
 * below `levels/`, and `tree` takes the snapshot. A test usually takes `tree()` first, edits that
 * copy into what it expects, acts, and compares again. The fixture holds an installed level `k`, a
 * neighbour `other` and files above both, which a badly named entry could overwrite.
 */
#include "frontend/download/LevelPackage.h"

#include "engine/io/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;

namespace vq::test {
namespace {

namespace fs = std::filesystem;

/// Every path with its bytes; a folder's and a link's say what they are.
using Tree = std::map<std::string, std::string>;

const ZipEntry MAP{"k/map.tmx", "new map"};

class LevelPackageTest : public testing::Test {
protected:
    LevelPackageTest() {
        saves.write("settings.json", "settings");
        saves.write("levels/list.json", "list");
        saves.write("levels/other/map.tmx", "other map");
        saves.write("levels/k/map.tmx", "old map");
        saves.write("levels/k/group_1/old.json", "old");
    }

    [[nodiscard]] bool install(const std::string& archive, std::string_view key = "k") const {
        const auto package = LevelPackage::open(archive, key);
        // A package that does not open ends here as false, before the install is tried. The
        // install itself gives a value that tests true on failure, hence the negation.
        return package && !package->install(saves.path() + "levels/");
    }

    [[nodiscard]] Tree tree() const {
        Tree found;
        // Walks the whole save folder and not just `levels/`, so a changed `settings.json` is
        // noticed too. Links are listed but not followed. What cannot be read as a file counts as
        // a folder, while an empty file stays apart from it as "".
        for (const auto& entry : fs::recursive_directory_iterator(saves.path()))
            found[entry.path().lexically_relative(saves.path())] =
                entry.is_symlink() ? "(link)" : files::read(entry.path().string()).value_or("(folder)");
        return found;
    }

    TempFolder saves;
};

TEST_F(LevelPackageTest, MakesMissingFoldersKeepsEmptyFilesAndLeavesWhatOnlyTheOldVersionHas) {
    Tree expected = tree();
    ASSERT_TRUE(install(zipOf({{"k/group_1/robot_1/ai.json", "{}"}, MAP, {"k/flag.flg", ""}, {"k/empty/", ""}})));

    // Nothing is taken out of `expected`, so `group_1/old.json`, which the archive lacks, has to
    // survive the update.
    expected["levels/k/map.tmx"] = "new map";
    expected["levels/k/flag.flg"] = "";
    // `robot_1` has no entry of its own and must be made from the path of the file in it; `empty`
    // comes from an entry whose name ends in a slash.
    expected["levels/k/empty"] = expected["levels/k/group_1/robot_1"] = "(folder)";
    expected["levels/k/group_1/robot_1/ai.json"] = "{}";
    EXPECT_EQ(tree(), expected);
}

TEST_F(LevelPackageTest, AnEntryThatLeadsOutOfTheLevelsFolderIsNotWritten) {
    Tree expected = tree();
    // The good map travels with each bad name, so the install succeeds and the bad entry alone is
    // left out. The map is replaced in the first round, and the later rounds find the same tree.
    expected["levels/k/map.tmx"] = "new map";
    // Besides plain climbs, the names cover another level's folder, a key that merely begins with
    // the same letter (`k2`), backslashes as separators, and absolute paths both alone and behind
    // `k/`.
    for (const std::string& name : std::vector<std::string>{
             "list.json", "other/map.tmx", "../settings.json", "k/../list.json", "k/../../settings.json", "k/..", "k",
             "k/a/../../other/map.tmx", "k/../new/", "k2/map.tmx", "k\\..\\list.json", "k/..\\list.json", "./list.json",
             saves.path() + "settings.json", "k/" + saves.path() + "settings.json"}) {
        EXPECT_TRUE(install(zipOf({{name, "evil"}, MAP}))) << name;
        EXPECT_EQ(tree(), expected) << name;
    }
}

TEST_F(LevelPackageTest, ACrashAtAnyStepOfAnUpdateLeavesOneWholeVersion) {
    const std::string levels = saves.path() + "levels/";
    // The moment at which no folder `k` exists: the new version is complete in `k.new.tmp` and the
    // old one has been moved aside to `k.old.tmp`.
    const auto crashBetweenTheRenames = [&] {
        saves.write("levels/k.new.tmp/map.tmx", "new map");
        fs::rename(levels + "k", levels + "k.old.tmp");
    };
    Tree expected = tree();
    // A new version half unpacked, a stop between the two renames, and an old version left over
    // beside a valid `k`. Recovery must end each with the original tree and no `.tmp` folder,
    // which is why the three can run one after another on the same files.
    const std::function<void()> crashes[] = {[&] { saves.write("levels/k.new.tmp/map.tmx", "half a map"); },
                                             crashBetweenTheRenames,
                                             [&] { saves.write("levels/k.old.tmp/map.tmx", "older map"); }};
    for (const auto& crash : crashes) {
        crash();
        LevelPackage::recoverInstalls(levels);
        EXPECT_EQ(tree(), expected);
    }

    // This time nobody calls `recoverInstalls`: the install meets the interrupted state itself.
    // `expected` still holds `group_1/old.json`, so the old version must be brought back before
    // the new files are laid over it.
    crashBetweenTheRenames();
    ASSERT_TRUE(install(zipOf({MAP})));
    expected["levels/k/map.tmx"] = "new map";
    EXPECT_EQ(tree(), expected);
}

TEST_F(LevelPackageTest, ALinkBecomesAPlainFile) {
    // The first entry's Unix file type, in the upper half of its attributes in the central directory.
    constexpr std::size_t TYPE_OFFSET = 41;
    const auto withLink = [](const std::vector<ZipEntry>& entries) {
        std::string archive = zipOf(entries);
        // The search finds the first central directory record, so only the first entry turns into
        // a link. The upper half of 0xA1 is the Unix type of a symbolic link.
        archive[archive.find("PK\x01\x02") + TYPE_OFFSET] = '\xA1';
        return archive;
    };
    const Tree before = tree();
    // With `k/up` written as a plain file holding "..", there is no folder for `k/up/list.json` to
    // go into, so the install fails as a whole and not even the map changes.
    EXPECT_FALSE(install(withLink({{"k/up", ".."}, {"k/up/list.json", "evil"}, MAP})));
    EXPECT_EQ(tree(), before);

    EXPECT_TRUE(install(withLink({{"k/up", ".."}, MAP})));
    EXPECT_EQ(tree()["levels/k/up"], "..");
}

TEST_F(LevelPackageTest, ABadPackageIsRefusedAndChangesNothing) {
    std::string damaged = zipOf({MAP, {"k/z", "precious"}});
    // An entry's data come after its name, so four bytes from the start of the three-letter name
    // lies behind it. One flipped bit there spoils this entry while the map before it stays
    // readable.
    damaged[damaged.find("k/z") + 4] ^= 1;
    std::vector<ZipEntry> crowd{MAP};
    // The loop ends at `MAX_ENTRIES` + 1 entries, the map included: one more than is allowed.
    while (crowd.size() <= LevelPackage::MAX_ENTRIES)
        crowd.push_back({"k/" + std::to_string(crowd.size()), ""});
    // Neither half is too large alone. Two of them and the seven bytes of the map pass the limit
    // by a few bytes, so the sizes have to be added up.
    const std::string half(LevelPackage::MAX_UNPACKED_BYTES / 2, '\0');

    const Tree before = tree();
    for (const auto& [fault, archive] : std::map<std::string, std::string>{
             {"empty", ""},
             {"no archive", "<html>"},
             {"cut short", zipOf({MAP}).substr(0, 60)},
             {"unreadable entry", damaged},
             {"no map", zipOf({{"k/info.json", "{}"}})},
             {"empty map", zipOf({{"k/map.tmx", ""}})},
             {"another level's map", zipOf({{"other/map.tmx", "evil"}})},
             {"a file that cannot be written", zipOf({MAP, {"k/a", "file"}, {"k/a/b", "file"}})},
             {"too deep", zipOf({MAP, {"k/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a", "file"}})},
             {"too many entries", zipOf(crowd)},
             {"too large", zipOf({MAP, {"k/a", half}, {"k/b", half}})}}) {
        EXPECT_FALSE(install(archive)) << fault;
        EXPECT_EQ(tree(), before) << fault;
    }
    // Here the key itself is bad: it climbs out of the folder, or it names a file that already
    // exists. The archive agrees with the key, so a check of the entries against the key alone
    // would let it through.
    for (const std::string key : {"..", "list.json", "other/.."})
        EXPECT_FALSE(install(zipOf({{key + "/map.tmx", "evil"}}), key)) << key;
    EXPECT_EQ(tree(), before);
}

} // namespace
} // namespace vq::test

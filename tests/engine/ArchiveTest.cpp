/*
 * Builds small ZIP archives in memory, some of them damaged, and reads them back. Faults in the
 * structure or the limits make the whole archive invalid, with an error and no names. Damage to
 * one entry shows only when that entry is read.
 */
#include "engine/io/Archive.h"
#include "engine/io/ZipWriter.h"

#include <gmock/gmock.h>

#include <cstring>

namespace vq::test {
namespace {

using engine::Archive;

/// Makes the directory of a one-entry archive claim another unpacked size.
std::string claimingSize(std::string zip, std::uint32_t size) {
    // Offset of the unpacked size within a directory record, counted from its signature. The copy
    // below uses the machine's byte order, which must be little-endian to match the format.
    constexpr std::size_t SIZE_FIELD = 24;
    std::memcpy(&zip[zip.find("PK\1\2") + SIZE_FIELD], &size, sizeof size);
    return zip;
}

TEST(Archive, ListsInOrderAndReadsByName) {
    const std::string binary("a\0b", 3);
    const Archive archive(engine::zipOf({{"k/"}, {"k/z.bin", binary}, {"k/地图.tmx", std::string(100'000, 'x')}}));
    EXPECT_THAT(archive.names(), testing::ElementsAre("k/", "k/z.bin", "k/地图.tmx"));
    // A folder entry reads as an empty string, which differs from the empty optional for an
    // unknown name.
    EXPECT_EQ(archive.read("k/"), "");
    EXPECT_EQ(archive.read("k/z.bin"), binary);
    EXPECT_EQ(archive.read("k/地图.tmx"), std::string(100'000, 'x'));
    EXPECT_FALSE(archive.read("k/none"));
    EXPECT_FALSE(archive.read(""));
}

TEST(Archive, RefusesWhatIsNoArchiveOrTooLarge) {
    const std::string sound = engine::zipOf({{"a", "content"}});
    std::vector<engine::ZipEntry> crowd;
    // Runs until there is one entry more than allowed.
    while (crowd.size() <= Archive::MAX_ENTRIES)
        crowd.push_back({std::to_string(crowd.size())});

    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), sound.substr(0, sound.size() / 2),
          claimingSize(sound, 1 << 30), engine::zipOf(crowd)}) {
        const Archive archive(bytes);
        EXPECT_NE(archive.error(), "") << bytes.size();
        EXPECT_THAT(archive.names(), testing::IsEmpty());
        EXPECT_FALSE(archive.read("a"));
    }
}

TEST(Archive, DoesNotHandOutADamagedEntry) {
    std::string altered = engine::zipOf({{"a", "content"}});
    // Flips one bit just before the directory, so the directory itself remains intact and the
    // archive still opens.
    altered.at(altered.find("PK\1\2") - 4) ^= 1;
    const std::string large = engine::zipOf({{"a", std::string(100'000, 'x')}});

    // Too small and too large a claim must both fail, although neither is big enough to refuse the
    // archive.
    for (const std::string& bytes : {altered, claimingSize(large, 10), claimingSize(large, 200'000)}) {
        const Archive archive(bytes);
        EXPECT_TRUE(archive.isValid());
        EXPECT_FALSE(archive.read("a"));
    }
}

} // namespace
} // namespace vq::test

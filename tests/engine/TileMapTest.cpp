/*
 * Loads tile maps and checks their data, their look on screen and the reasons given for refusing
 * bad ones. Good maps come mostly from fixture files, while the odd ones are put together from
 * strings by small helpers and written to a temporary level folder. A refused map comes back as
 * null and leaves one report with the driver, which the tests take and compare. Drawing tests put
 * the map into the driver's scene and look at single pixels of a screenshot.
 */
#include "engine/tilemap/TileMap.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameDriver.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vq::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// The maps there were saved by Tiled, and expected.png is what its tmxrasterizer draws.
std::string fixture(std::string_view name) {
    return sourcePath("tests/engine/fixtures/tilemap/").append(name);
}

std::string mapOf(std::string_view content, std::string_view attributes = R"(width="2" height="1")") {
    return fmt::format(R"(<map {} orientation="orthogonal" tilewidth="16" tileheight="16">{}</map>)", attributes,
                       content);
}

// With a margin of 1 and a spacing of 2, the second tile of a row begins at pixel 1 + 16 + 2 = 19.
std::string tilesetOf(std::string_view picture) {
    return fmt::format(R"(<tileset firstgid="1" tilewidth="16" tileheight="16" margin="1" spacing="2">
                          <image source="{}"/></tileset>)",
                       picture);
}

std::string repeated(std::string_view text, int count) {
    return fmt::to_string(fmt::join(std::vector(count, text), ""));
}

class TileMapTest : public testing::Test {
protected:
    // The map lies in "level/", so that is the folder its relative references start from. Each
    // call overwrites the map before it. The result is null when the map is refused.
    TileMap* load(std::string_view text) { return TileMap::create(folder.write("level/map.tmx", text)); }

    Driver driver;
    TempFolder folder;
    // The undecoded bytes of the file, so that a test can store them under another name or cut
    // them short.
    std::string floorPicture = files::read(fixture("floor.png")).value();
};

TEST_F(TileMapTest, EveryEncodingGivesTheSameMap) {
    const TileMapData csv = loadTileMapData(fixture("csv.tmx")).value();
    for (const char* name : {"xml.tmx", "base64.tmx", "zlib.tmx", "gzip.tmx", "zstd.tmx"}) {
        const TileMapData other = loadTileMapData(fixture(name)).value();
        EXPECT_TRUE(std::ranges::equal(other.layers, csv.layers, {}, &TileLayerData::tiles, &TileLayerData::tiles))
            << name;
        EXPECT_EQ(other.objectGroups, csv.objectGroups) << name;
    }
}

TEST_F(TileMapTest, GivesPropertiesLayersAndObjectCentres) {
    const TileMap& map = *TileMap::create(fixture("csv.tmx"));
    EXPECT_EQ(map.contentSize(), (Size{128, 80}));
    EXPECT_EQ(map.properties().asInt("theme"), 3);
    EXPECT_EQ(map.properties().asFloat("speed"), 1.5f);
    EXPECT_EQ(map.properties().asInt("dark"), 1);
    EXPECT_EQ(map.properties().asString("note"), "one\n二");
    EXPECT_EQ(map.properties().asInt("none"), 0);

    EXPECT_EQ(map.layer("hidden")->z(), 2);
    EXPECT_EQ(map.layer("none"), nullptr);
    TileLayer& ground = *map.layer("ground");
    EXPECT_EQ(ground.gidAt(2, 0), 3);
    EXPECT_EQ(ground.gidAt(7, 1), 2) << "flipped every way";
    // In a map eight tiles wide, a plain x + y * width would take (8, 0) for (0, 1), which holds
    // 2. The two checks together show that a column past the edge gives 0 instead of wrapping into
    // the next row.
    EXPECT_EQ(ground.gidAt(8, 0), 0);
    EXPECT_EQ(ground.gidAt(0, 1), 2);

    // Five kinds of shape, all put on the same tile.
    ASSERT_EQ(map.objects("things").size(), 5U);
    for (const Properties& object : map.objects("things")) {
        EXPECT_NEAR(object.asFloat("x"), 24, 0.001f) << object.asString("name");
        EXPECT_NEAR(object.asFloat("y"), 24, 0.001f) << object.asString("name");
    }
    EXPECT_EQ(map.objects("things")[0].asInt("type"), 2);
    EXPECT_EQ(map.objects("things")[0].asFloat("hp"), 12.5f);
    // The "class" attribute of an object is read under the name "type" too.
    EXPECT_EQ(load(mapOf(R"(<objectgroup name="g"><object class="7"/></objectgroup>)"))->objects("g")[0].asInt("type"),
              7);
}

TEST_F(TileMapTest, LooksAsTiledDrawsItInOneCallForEachLayerAndTileset) {
    TileMap* map = TileMap::create(fixture("zstd.tmx"));
    // Moves the map up against the top of the view, so that pixel (x, y) counted from the top left
    // is the same spot in both pictures.
    map->setPositionY(visibleSize().height - map->contentSize().height);
    driver.scene().addChild(map);
    const Image actual = driver.screenshot();
    // Holds only after the screenshot, which does the drawing that is counted.
    EXPECT_EQ(renderer().drawCallCount(), 2);

    const Image expected = Image::load(fixture("expected.png")).value();
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // Multiplying by alpha gives what a see-through pixel looks like over black: 200 at
            // half alpha is expected as about 100. The three channels together may be off by 6,
            // which leaves room for rounding.
            const Color4 want = premultiplied(expected.at(x, y));
            const Color4 got = actual.at(x, y);
            ASSERT_LE(std::abs(want.r - got.r) + std::abs(want.g - got.g) + std::abs(want.b - got.b), 6)
                << x << ", " << y;
        }
    }
}

TEST_F(TileMapTest, ShowsNoSeamsAtAnyZoom) {
    folder.write("level/floor.png", floorPicture);
    TileMap* map =
        load(mapOf(tilesetOf("floor.png") + "<layer><data encoding=\"csv\">" + repeated("1,", 399) + "1</data></layer>",
                   R"(width="20" height="20")"));
    // A position between whole pixels, together with the uneven zooms, makes tile edges fall
    // inside pixels, where a gap or a neighbour's colour would show.
    map->setPosition({-3.3f, -2.7f});
    driver.scene().addChild(map);
    for (const float zoom : {0.27f, 0.45f, 0.77f, 1.0f, 2.31f}) {
        map->setScale(zoom);
        const Image picture = driver.screenshot();
        // The diagonal from the lower left corner crosses upright and level tile edges alike. At
        // the smallest zoom the map is still 20 * 16 * 0.27 = 86.4 wide, enough for the 80 pixels
        // looked at.
        for (int i = 0; i < 80; ++i)
            ASSERT_EQ(picture.at(i, picture.height() - 1 - i).rgb(), (Color3{0x20, 0x60, 0xc0})) << zoom << ", " << i;
    }
}

TEST_F(TileMapTest, ReferencesReachOnlyTheLevelFolderAndTheGamesTilesets) {
    // "level2" begins with the name of the map's own folder, so comparing paths as mere text would
    // let it in. The picture itself is good, which leaves its place as the only reason to refuse
    // it.
    const std::string outside = folder.write("level2/secret.png", floorPicture);
    folder.write("level/leak.tsx", tilesetOf("../level2/secret.png"));
    // The picture is named by its full path, by a relative one, and by way of a tileset file that
    // itself lies inside the folder.
    for (const std::string& tileset : {tilesetOf(outside), tilesetOf("../level2/secret.png"),
                                       std::string(R"(<tileset firstgid="1" source="leak.tsx"/>)")}) {
        EXPECT_EQ(load(mapOf(tileset)), nullptr);
        EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("neither in the map's folder")));
    }

    folder.write("res/tilesets/own.tsx", tilesetOf("own.png"));
    folder.write("res/tilesets/own.png", floorPicture);
    files::addSearchPath(folder.path() + "res");
    // The folder part of this path does not exist here. The map loads because "own.tsx" is found
    // among the tilesets under the search path, and its picture is found beside it.
    EXPECT_NE(load(mapOf(R"(<tileset firstgid="1" source="C:\maps\own.tsx"/>)")), nullptr);
}

TEST_F(TileMapTest, RefusesTilesetsThatAreTooLargeTogether) {
    // Cut into tiles of one pixel, this picture gives 1024 * 1024 = 1048576 of them. One such
    // tileset is accepted and two are not, so the limit must be kept over the whole map and not
    // for a single tileset.
    folder.write("level/large.png", Image(1024, 1024).encodePng());
    const std::string head = R"(<map orientation="orthogonal" width="1" height="1" tilewidth="1" tileheight="1">)";
    const std::string tileset =
        R"(<tileset firstgid="1" tilewidth="1" tileheight="1"><image source="large.png"/></tileset>)";
    EXPECT_TRUE(TileMap::create(folder.write("level/one.tmx", head + tileset + "</map>")));
    EXPECT_FALSE(TileMap::create(folder.write("level/two.tmx", head + tileset + tileset + "</map>")));
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("too large together")));
}

TEST_F(TileMapTest, RefusesBadMapsWithAReason) {
    const auto layerOf = [](std::string_view attributes, std::string_view text) {
        return mapOf(fmt::format(R"(<layer name="meta"><data {}>{}</data></layer>)", attributes, text));
    };
    const std::string whole = files::read(fixture("csv.tmx")).value();
    folder.write("level/damaged.png", floorPicture.substr(0, 60));
    folder.write("level/tiny.png", Image(4, 4).encodePng());
    // The default map has two cells, so one tile is too few, three are too many, and "AAAA"
    // decodes to 3 bytes where two 4 byte tiles need 8. The 100000 nested groups must be refused
    // without running out of stack.
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() / 2), "not XML"},
        {"<html/>", "holds no <map>"},
        {R"(<map orientation="isometric"/>)", "orthogonal"},
        {mapOf("", R"(width="2" height="1" infinite="1")"), "infinite"},
        {mapOf("", R"(width="99999999999" height="1")"), "width"},
        {mapOf("", R"(width="2" height="-1")"), "height"},
        {layerOf(R"(encoding="csv")", "1"), "layer \"meta\": a tile is missing"},
        {layerOf(R"(encoding="csv")", "1,2,3"), "more tiles"},
        {layerOf("", "<tile/>"), "1 tiles for 2 cells"},
        {layerOf(R"(encoding="base64")", "AAAA"), "damaged"},
        {layerOf(R"(encoding="base64")", "!!!!"), "not base64"},
        {layerOf(R"(encoding="base64" compression="zlib")", "eJxjYKA9AAAAZAAB"), "damaged"},
        {layerOf(R"(encoding="base64" compression="zstd")", "KLUv/SCgbQAAMAUAAgAAAAEAFwpgAQ=="), "damaged"},
        {mapOf(repeated("<group>", 100'000) + repeated("</group>", 100'000)), "nested"},
        {mapOf("<objectgroup>" + repeated("<object/>", 10'001) + "</objectgroup>"), "objects"},
        {mapOf(tilesetOf("damaged.png")), "damaged.png"},
        {mapOf(tilesetOf("tiny.png")), "smaller than one tile"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(load(text), nullptr) << reason;
        // Exactly one report for each map: a second complaint about the same fault would fail here
        // too.
        EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
} // namespace vq::test

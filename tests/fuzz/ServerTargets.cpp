// What the level server sends.

#include "core/data/PlayerLevelList.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "frontend/download/LevelListing.h"
#include "frontend/download/LevelPackage.h"
#include "fuzz/Target.h"

using namespace engine;

namespace vq::fuzz {
namespace {

Target::Seeds siteFiles(std::string_view suffix) {
    return [suffix] { return filesBelow(files::resolve("site/level"), suffix); };
}

const Target LIST("list", siteFiles(".json"), [](test::BattleDriver&, std::string_view input) {
    // Up to a zero byte the input is the server's list, and after it the local one; without one it is both.
    const std::size_t split = input.find('\0');
    const Json server = Json::parse(input.substr(0, split));
    const Json local = Json::parse(input.substr(split + 1));

    LevelListing listing;
    LevelTable records;
    listing.addServerList(server.root());
    listing.addLocalList(local.root(), records);
    listing.placeEndLast();
    for (const std::string& key : listing.levelKeys())
        require(isLevelKey(key) && listing.find(key), "a listed level has a plain key and a record");
});

void unpack(test::BattleDriver& game, std::string archive) {
    const std::string key = "encore";
    const std::string outer = game.dataFolder() + "outer/";
    const std::string downloads = outer + "downloads/";
    files::remove(outer);
    files::createFolders(downloads);

    const auto package = LevelPackage::open(std::move(archive), key);
    const bool installed = package && !package->install(downloads);
    require(files::list(outer).size() == 1, "nothing is written above the downloads");
    require(files::list(downloads) == std::vector<std::string>(installed ? 1 : 0, key),
            "a package leaves its own folder or nothing");
    require(!installed || files::isFile(downloads + key + "/map.tmx"), "an installed level has a map");
}

const Target PACKAGE("package", siteFiles(".zip"),
                     [](test::BattleDriver& game, std::string_view input) { unpack(game, std::string(input)); });

/// A mutated archive seldom passes its checksums, so this one builds sound archives with a name from each line.
const Target ENTRY_NAMES(
    "entry_names", [] { return std::vector<std::string>{"encore/\nencore/map.tmx\nencore/a/../../b\n/encore/c"}; },
    [](test::BattleDriver& game, std::string_view input) {
        std::vector<ZipEntry> entries;
        for (const std::string_view name : split(input, '\n'))
            entries.push_back({std::string(name), name.ends_with('/') ? "" : "content"});
        unpack(game, zipOf(entries));
    });

} // namespace
} // namespace vq::fuzz

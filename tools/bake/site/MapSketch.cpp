/*
 * Turns a tile map into one string of SVG: squares for the tile layer, then a marker for each
 * object worth showing. sketchMap parses the document and passes its root node down, and the
 * helpers return pieces of markup that it joins in painting order. Tile indexes and the pixel
 * positions of objects are both brought to the same grid of CELL units. In pugixml a missing node
 * or attribute reads as zero or empty text, so the helpers look things up without checking first.
 */
#include "bake/site/MapSketch.h"

#include "bake/site/Html.h"
#include "engine/tilemap/TileEncoding.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace bake {
namespace {

/// The sketch's units to a tile.
constexpr int CELL = 10;
constexpr int GID_FLOOR = 0;
constexpr int GID_WALL = 1;
constexpr int PLAYER_TEAM = 1;

int property(pugi::xml_node owner, const char* name) {
    return owner.child("properties").find_child_by_attribute("name", name).attribute("value").as_int();
}

/// A square for each cell of the "meta" layer that holds `gid`.
std::string drawCells(pugi::xml_node map, int gid, std::string_view style) {
    const int columns = map.attribute("width").as_int();
    const pugi::xml_node data = map.find_child_by_attribute("layer", "name", "meta").child("data");
    const auto cells = engine::decodeTiles(data.child_value(), data.attribute("encoding").value(),
                                           data.attribute("compression").value(),
                                           std::size_t(columns) * map.attribute("height").as_uint());
    // Cells run row by row, so in a map 10 columns wide index 23 is column 3 of row 2 and gives
    // "M30 20h10v10h-10z".
    std::string path;
    for (int index = 0; index < std::ssize(cells); ++index)
        if (cells[index].gid() == gid)
            path += fmt::format("M{0} {1}h{2}v{2}h-{2}z", index % columns * CELL, index / columns * CELL, CELL);
    return fmt::format(R"(<path class="{}" d="{}"/>)", style, path);
}

// The shape is drawn around the origin, and drawObjects moves it into place. An object that
// matches no case, such as a waypoint whose type is not 0, gives an empty string.
std::string drawObject(std::string_view group, pugi::xml_node object) {
    constexpr std::string_view SQUARE = R"(<rect x="-5" y="-5" width="10" height="10"/>)";
    const int team = property(object, "group_id");
    if (group == "robot_zero") {
        const std::string number = team == PLAYER_TEAM ? std::to_string(property(object, "index")) : "";
        return fmt::format(R"(<circle class="team-{}" r="{}"/><text>{}</text>)", team, number.empty() ? 4 : 6, number);
    }
    if (group == "waypoint" && object.attribute("type").as_int() == 0)
        return fmt::format("{}<text>{}</text>", SQUARE, escapeHtml(object.attribute("name").value()));
    if (group == "portal")
        return fmt::format(R"(<circle class="team-{} ring" r="4"/>)", team);
    if (group == "repair_station")
        return fmt::format(R"(<path class="team-{} ring" d="M-4 0h8M0-4v8"/>)", team);
    return {};
}

std::string drawObjects(pugi::xml_node map, const char* group) {
    const float scale = CELL / map.attribute("tilewidth").as_float();
    std::string svg;
    for (const pugi::xml_node object : map.find_child_by_attribute("objectgroup", "name", group).children("object")) {
        // A marker sits at the centre of its object. With tiles 32 pixels wide the scale is
        // 0.3125, so an object at x 64 that is 32 wide lands on 80 * 0.3125 = 25.
        const float x = object.attribute("x").as_float() + object.attribute("width").as_float() / 2;
        const float y = object.attribute("y").as_float() + object.attribute("height").as_float() / 2;
        // The raw string needs a delimiter because its text contains )" itself.
        svg += fmt::format(R"svg(<g transform="translate({:.0f} {:.0f})">{}</g>)svg", x * scale, y * scale,
                           drawObject(group, object));
    }
    return svg;
}

} // namespace

std::string sketchMap(const Path& tmxFile) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(readFile(tmxFile).c_str()); !parsed)
        throw BakeError(tmxFile, parsed.description());
    const pugi::xml_node map = document.child("map");

    std::string svg = fmt::format(R"(<svg class="map theme-{}" viewBox="0 0 {} {}">)", property(map, "tile_id"),
                                  map.attribute("width").as_int() * CELL, map.attribute("height").as_int() * CELL);
    try {
        svg += drawCells(map, GID_FLOOR, "floor") + drawCells(map, GID_WALL, "wall");
    } catch (const engine::TileMapError& error) {
        throw BakeError(tmxFile, error.what());
    }
    // Later groups are painted over earlier ones, so the robots come last.
    for (const char* group : {"waypoint", "repair_station", "portal", "robot_zero"})
        svg += drawObjects(map, group);
    return svg + "</svg>";
}

} // namespace bake

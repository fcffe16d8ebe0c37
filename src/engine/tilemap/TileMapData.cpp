/*
 * Turns a TMX file into plain values and refuses a map that breaks the limits below.
 * `loadTileMapData` runs a `TmxReader` once, which reads the map's size, then its tilesets, then
 * the tree of layers. A helper that meets bad input calls `refuse`, whose exception unwinds to
 * `loadTileMapData` and becomes a reported problem and an empty result. Lengths are clamped and
 * positions turned to y upward as they are read, so later sums share one orientation.
 */
#include "engine/tilemap/TileMapData.h"

#include "engine/base/Report.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/tilemap/TileEncoding.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <filesystem>

namespace engine {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 8 << 20;
constexpr int MAX_MAP_SIDE = 512;
constexpr int MAX_TILE_SIDE = 1024;
constexpr std::size_t MAX_TILESETS = 16;
constexpr std::size_t MAX_LAYERS = 64;
/// Of all tile layers together.
constexpr std::size_t MAX_CELLS = 1 << 20;
constexpr std::size_t MAX_OBJECTS = 10'000;
constexpr int MAX_GROUP_DEPTH = 16;
/// Far outside any map, yet small enough that sums of such lengths stay finite and fit an int.
constexpr float MAX_LENGTH = 1e7f;

// The reason is a format string checked at compile time; being `[[noreturn]]`, a call ends its
// branch without a return.
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw TileMapError(fmt::format(reason, std::forward<Args>(args)...));
}

// An absent attribute, or any attribute of a null node, reads as an empty text.
std::string_view textOf(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).value();
}

// Both ends of the range are allowed. Callers rely on it for later arithmetic: a tile side of at
// least 1, for example, keeps `tilesAlong` from dividing by zero.
int intOf(pugi::xml_node node, const char* attribute, int least, int most) {
    const int value = leadingInt(textOf(node, attribute));
    if (value < least || value > most)
        refuse("the {} of a <{}> must be from {} to {}", attribute, node.name(), least, most);
    return value;
}

float toLength(std::string_view text) {
    return std::clamp(leadingFloat(text), -MAX_LENGTH, MAX_LENGTH);
}

/// Two attributes of the file, where y runs downward, as a vector with y upward.
Vec2 vectorOf(pugi::xml_node node, const char* x, const char* y) {
    return {toLength(textOf(node, x)), -toLength(textOf(node, y))};
}

// The returned node points into `document`, which the caller must keep alive while using it. The
// text may go, since `load_buffer` parses a copy.
pugi::xml_node loadXml(pugi::xml_document& document, const std::string& path, const char* rootName) {
    const std::optional<std::string> text = files::read(path, MAX_FILE_BYTES);
    if (!text)
        refuse("the {} file is missing, unreadable or above {} MB", rootName, MAX_FILE_BYTES >> 20);
    if (const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size()); !result)
        refuse("the {} file is not XML: {} at byte {}", rootName, result.description(), result.offset);
    if (!document.child(rootName))
        refuse("the {0} file holds no <{0}>", rootName);
    return document.child(rootName);
}

void readProperties(pugi::xml_node owner, Properties& properties) {
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // A text of several lines is saved as the element's content.
        const pugi::xml_attribute value = property.attribute("value");
        properties.set(textOf(property, "name"), value ? value.value() : property.child_value());
    }
}

// The centre of the box around the points, not their average: "0,0 32,0 32,16" spans x 0 to 32 and
// y -16 to 0, which gives (16, -8). The starting corners lie at the clamping limits, so any point
// replaces them, and with no points they cancel out to zero. In a pair without a comma, `npos + 1`
// is 0 and the same number serves for both axes.
Vec2 centerOfPoints(std::string_view points) {
    Vec2 least{MAX_LENGTH, MAX_LENGTH};
    Vec2 most = -least;
    for (const std::string_view pair : split(points, ' ')) {
        const Vec2 point{toLength(pair), -toLength(pair.substr(pair.find(',') + 1))};
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return (least + most) / 2;
}

/// From the point that the file stores for an object to the centre of its shape.
Vec2 offsetToCenter(pugi::xml_node object) {
    // A 32 by 16 rectangle gives (16, -8), half its size to the right and down; as a tile object
    // it gives (16, 8).
    Vec2 offset = vectorOf(object, "width", "height") / 2;
    if (object.attribute("gid"))
        offset.y = -offset.y; // A tile object stands on its point; other shapes hang from it.
    for (const char* shape : {"polygon", "polyline"})
        if (const pugi::xml_node outline = object.child(shape))
            offset = centerOfPoints(textOf(outline, "points"));
    // The shape turns about its stored point, so the offset turns with it. The file's angles are
    // in degrees clockwise, hence the minus sign with y upward.
    return offset.rotated(-toRadians(toLength(textOf(object, "rotation"))));
}

/// What a layer has from its own attributes and those of the groups around it.
struct LayerLook {
    Vec2 offset;
    float opacity = 1;
    bool visible = true;

    // Offsets add up, opacities multiply and one hidden group hides all within it: a layer at 0.5
    // in a group at 0.5 ends at 0.25. An absent opacity counts as 1.
    [[nodiscard]] LayerLook with(pugi::xml_node layer) const {
        return {offset + vectorOf(layer, "offsetx", "offsety"),
                opacity * std::clamp(leadingFloat(textOf(layer, "opacity"), 1), 0.0f, 1.0f),
                visible && textOf(layer, "visible") != "0"};
    }
};

// Collects one map in `map_`. The object count runs across all groups, so splitting objects among
// groups does not raise the limit.
class TmxReader {
public:
    // The path is normalised so that `locate` can compare it, as text, with other normalised
    // paths.
    explicit TmxReader(std::string_view path)
        : path_(std::filesystem::path(files::resolve(path)).lexically_normal().string()) {}

    // Callable only on a temporary, because it moves `map_` out and leaves the reader spent.
    TileMapData read() && {
        pugi::xml_document document;
        const pugi::xml_node root = loadXml(document, path_, "map");
        if (textOf(root, "orientation") != "orthogonal")
            refuse("the map's orientation must be orthogonal");
        if (leadingInt(textOf(root, "infinite")) != 0)
            refuse("the map must have a fixed size, not be infinite");

        // The size comes before the layers, since it sets the cell count of each layer and the
        // height from which objects are measured.
        map_.columns = intOf(root, "width", 1, MAX_MAP_SIDE);
        map_.rows = intOf(root, "height", 1, MAX_MAP_SIDE);
        map_.tileSize = {static_cast<float>(intOf(root, "tilewidth", 1, MAX_TILE_SIDE)),
                         static_cast<float>(intOf(root, "tileheight", 1, MAX_TILE_SIDE))};
        readProperties(root, map_.properties);
        for (const pugi::xml_node tileset : root.children("tileset"))
            readTileset(tileset);
        // The file may list tilesets in any order, but drawing searches them by first GID.
        // Tilesets with the same first GID keep their file order.
        std::ranges::stable_sort(map_.tilesets, {}, &Tileset::firstGid);
        readLayers(root, {}, 0);
        return std::move(map_);
    }

private:
    /// The file that `reference`, written in the file `referrer`, may mean.
    [[nodiscard]] std::string locate(std::string_view reference, std::string_view referrer) const {
        // Normalising resolves each ".." before the folder is compared: from "/maps/a/", the
        // reference "../b.png" becomes "/maps/b.png" and fails the test. An absolute reference
        // replaces the folder in the join and must pass the same test.
        std::string beside = (std::filesystem::path(files::folderOf(referrer)) / reference).lexically_normal();
        if (beside.starts_with(files::folderOf(path_)) && files::isFile(beside))
            return beside;

        // Only the part after the last slash of either kind is kept, so "art/ground.png" is tried
        // as "tilesets/ground.png". Without a slash, `npos + 1` is 0 and the whole reference is
        // the name.
        const std::string_view name = reference.substr(reference.find_last_of("/\\") + 1);
        const std::string own = std::string(TILESET_FOLDER).append(name);
        if (!files::isPlainName(name) || !files::isFile(own))
            refuse("\"{}\" is neither in the map's folder nor among the game's tilesets", reference);
        return files::resolve(own);
    }

    void readTileset(pugi::xml_node node) {
        if (map_.tilesets.size() == MAX_TILESETS)
            refuse("the map has more than {} tilesets", MAX_TILESETS);
        Tileset& tileset = map_.tilesets.emplace_back();
        // Starting at 1 leaves GID 0 for empty cells; the upper limit is the largest GID that a
        // cell can hold. It is read before `node` may move to an external file, as it belongs to
        // the map's own element.
        tileset.firstGid = intOf(node, "firstgid", 1, TileCell::GID_MASK);

        // The file that holds the tileset's description, from which its picture is located: a
        // picture named in an external tileset is relative to that tileset, not to the map.
        // `external` must outlive `node`, which may point into it.
        std::string file = path_;
        pugi::xml_document external;
        if (node.attribute("source")) {
            file = locate(textOf(node, "source"), path_);
            node = loadXml(external, file, "tileset");
        }
        if (!node.child("image"))
            refuse("the tileset \"{}\" must be cut from one picture", textOf(node, "name"));
        tileset.imagePath = locate(textOf(node.child("image"), "source"), file);
        tileset.tileWidth = intOf(node, "tilewidth", 1, MAX_TILE_SIDE);
        tileset.tileHeight = intOf(node, "tileheight", 1, MAX_TILE_SIDE);
        tileset.margin = intOf(node, "margin", 0, MAX_TILE_SIDE);
        tileset.spacing = intOf(node, "spacing", 0, MAX_TILE_SIDE);
        tileset.offset = vectorOf(node.child("tileoffset"), "x", "y");
    }

    // Flattens nested groups in document order, which becomes the drawing order. The root has
    // depth 0, so 16 groups inside each other pass and a seventeenth is refused.
    void readLayers(pugi::xml_node parent, const LayerLook& inherited, int depth) {
        if (depth > MAX_GROUP_DEPTH)
            refuse("groups of layers are nested more than {} deep", MAX_GROUP_DEPTH);
        for (const pugi::xml_node node : parent.children()) {
            const std::string_view kind = node.name();
            if (kind == "layer")
                readTileLayer(node, inherited.with(node));
            else if (kind == "objectgroup")
                readObjectGroup(node, inherited.with(node));
            else if (kind == "group")
                readLayers(node, inherited.with(node), depth + 1);
            // Tile layers and object groups share the limit. It is tested after each child at
            // every level, so nested ones count too.
            if (map_.layers.size() + map_.objectGroups.size() > MAX_LAYERS)
                refuse("the map has more than {} layers", MAX_LAYERS);
        }
    }

    void readTileLayer(pugi::xml_node node, const LayerLook& look) {
        const std::string name(textOf(node, "name"));
        const std::size_t count = static_cast<std::size_t>(map_.columns) * map_.rows;
        // Tested before decoding, so that a refused layer takes no memory. All layers have the
        // map's size, so the product is the total: at 512 by 512, four layers fill the limit
        // exactly.
        if (count * (map_.layers.size() + 1) > MAX_CELLS)
            refuse("the map's layers have more than {} cells together", MAX_CELLS);
        // Errors from decoding know nothing of the layer, so they are thrown again with its name
        // in front.
        try {
            map_.layers.push_back({name, map_.columns, map_.rows, readTiles(node.child("data"), count), look.visible,
                                   look.opacity, look.offset});
        } catch (const TileMapError& error) {
            refuse("layer \"{}\": {}", name, error.what());
        }
    }

    // Without an encoding, each cell is a `<tile>` element. A missing `<data>` is a null node with
    // no children, so it is refused too, as `count` is at least 1.
    static std::vector<TileCell> readTiles(pugi::xml_node data, std::size_t count) {
        if (data.attribute("encoding"))
            return decodeTiles(data.child_value(), textOf(data, "encoding"), textOf(data, "compression"), count);

        std::vector<TileCell> tiles;
        for (const pugi::xml_node tile : data.children("tile"))
            tiles.push_back({tile.attribute("gid").as_uint()});
        if (tiles.size() != count)
            refuse("there are {} tiles for {} cells", tiles.size(), count);
        return tiles;
    }

    void readObjectGroup(pugi::xml_node node, const LayerLook& look) {
        ObjectGroup& group = map_.objectGroups.emplace_back();
        group.name = textOf(node, "name");
        // The file measures from the map's top left corner, the result from the lower left: in a
        // map 320 pixels high, y 40 becomes 280. Of the look, only the offset is used for objects.
        const Vec2 topLeft = look.offset + Vec2{0, map_.pixelSize().height};
        for (const pugi::xml_node object : node.children("object")) {
            if (++objectCount_ > MAX_OBJECTS)
                refuse("the map has more than {} objects", MAX_OBJECTS);
            group.objects.push_back(readObject(object, topLeft));
        }
    }

    static Properties readObject(pugi::xml_node node, Vec2 topLeft) {
        if (node.attribute("template"))
            refuse("object {} is made from a template; detach it", textOf(node, "id"));
        Properties object;
        // Attributes go in first, custom properties next and the computed centre last, so that
        // neither the stored x and y nor a property of that name remains.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view key = attribute.name();
            object.set(key == "class" ? "type" : key, attribute.value());
        }
        readProperties(node, object);
        // In a map 320 high, a 32 by 16 rectangle at x 64, y 32 gives (0, 320) + (64, -32) + (16,
        // -8) = (80, 280).
        const Vec2 center = topLeft + vectorOf(node, "x", "y") + offsetToCenter(node);
        object.set("x", fmt::to_string(center.x));
        object.set("y", fmt::to_string(center.y));
        return object;
    }

    std::string path_;
    TileMapData map_;
    std::size_t objectCount_ = 0;
};

} // namespace

// Catches only `TileMapError`; any other exception passes on to the caller.
std::optional<TileMapData> loadTileMapData(std::string_view path) {
    try {
        return TmxReader(path).read();
    } catch (const TileMapError& error) {
        reportProblem(path, error.what());
        return std::nullopt;
    }
}

} // namespace engine

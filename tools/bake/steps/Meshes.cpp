/*
 * Builds meshes by sweeping lines round the y axis. Each part of a model gives a line between two
 * points in radius and latitude; `readLathe` checks it, and `sweep` turns it into vertices and
 * triangles, once for each copy. `bakeMesh` keeps the model's other members, puts the finished
 * parts in, and has the engine parse the result before it is written. The jobs run last because
 * they look for the mesh's texture among the files already baked.
 */
#include "bake/Steps.h"
#include "engine/base/Geometry.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace bake {
namespace {

/// A line in a half plane through the y axis, and how it is swept round that axis. Angles are in radians.
struct Lathe {
    Vec2 from; ///< Radius and latitude.
    Vec2 to;
    int copies;
    // The angle left open between one copy and the next.
    float gap;
    int across;
    int along;
    Vec2 uvFrom;
    Vec2 uvTo;

    /// The distance from the axis and the height, a share `t` along the line.
    [[nodiscard]] Vec2 outline(float t) const {
        // Radius and latitude are blended, not x and y, so ends of equal radius give an arc:
        // halfway from radius 1 at 90 degrees to radius 1 at -90 lies (1, 0), out on the equator.
        const Vec2 polar = lerp(from, to, t);
        return Vec2{std::cos(polar.y), std::sin(polar.y)} * polar.x;
    }
};

Lathe readLathe(JsonView part, JsonView regions) {
    const std::string name = part["region"].asString();
    const JsonView region = regions[name];
    if (region.size() != 4)
        throw std::runtime_error("\"regions\" has no [left, top, right, bottom] named \"" + name + '"');
    const auto polar = [](JsonView end) { return Vec2{end.at(0).asFloat(), toRadians(end.at(1).asFloat())}; };
    const Lathe lathe{.from = polar(part["from"]),
                      .to = polar(part["to"]),
                      .copies = part["copies"].asInt(1),
                      .gap = toRadians(part["gap"].asFloat()),
                      .across = part["steps"].at(0).asInt(1),
                      .along = part["steps"].at(1).asInt(1),
                      .uvFrom = {region.at(0).asFloat(), region.at(1).asFloat()},
                      .uvTo = {region.at(2).asFloat(), region.at(3).asFloat()}};
    // Equal ends would leave no tangent to make normals from, and the counts serve as divisors
    // later.
    if (lathe.from == lathe.to || lathe.copies < 1 || lathe.across < 1 || lathe.along < 1)
        throw std::runtime_error("a part needs two different ends, and \"copies\" and \"steps\" of at least 1");
    return lathe;
}

/// `share` is the place on the plate, from (0, 0) at its top left to (1, 1).
void appendVertex(JsonEditor vertices, const Lathe& lathe, int copy, Vec2 share) {
    constexpr float NUDGE = 0.01f;
    constexpr double PRECISION = 10000;

    const float pitch = 2 * PI / float(lathe.copies);
    // With 4 copies and a gap of 10 degrees the pitch is 90, and each plate covers 80, starting at
    // 0, 90, 180 and 270.
    const float longitude = pitch * float(copy) + (pitch - lathe.gap) * share.x;
    const float sine = std::sin(longitude);
    const float cosine = std::cos(longitude);
    const Vec2 point = lathe.outline(share.y);
    const Vec2 tangent = (lathe.outline(share.y + NUDGE) - lathe.outline(share.y - NUDGE)).normalized();
    // Position, normal and texture place, eight numbers to a vertex. The normal is the tangent
    // turned by a quarter: it points outward on a line from north to south, and inward when the
    // ends are swapped.
    for (const float number :
         {point.x * sine, point.y, point.x * cosine, -tangent.y * sine, tangent.x, -tangent.y * cosine,
          std::lerp(lathe.uvFrom.x, lathe.uvTo.x, share.x), std::lerp(lathe.uvFrom.y, lathe.uvTo.y, share.y)})
        vertices.append().set(std::round(number * PRECISION) / PRECISION);
}

void sweep(const Lathe& lathe, JsonEditor part) {
    part.member("vertices").setEmptyArray();
    JsonEditor triangles = part.member("triangles").setEmptyArray();
    const JsonEditor vertices = part.member("vertices");
    int index = 0;
    for (int copy = 0; copy < lathe.copies; ++copy)
        for (int column = 0; column <= lathe.across; ++column)
            for (int row = 0; row <= lathe.along; ++row, ++index) {
                appendVertex(vertices, lathe, copy,
                             {float(column) / float(lathe.across), float(row) / float(lathe.along)});
                // The last column and the last row only close the plate, so no square starts
                // there.
                if (column == lathe.across || row == lathe.along)
                    continue;
                // Vertices run down a column first, so the neighbour to the right is `along + 1`
                // further on. With one step each way, the first copy has vertices 0 to 3 and the
                // triangles 0 1 2 and 2 1 3.
                const int right = index + lathe.along + 1;
                for (const int corner : {index, index + 1, right, right, index + 1, right + 1})
                    triangles.append().set(corner);
            }
}

void bakeMesh(const Path& source, const Path& name, Output& output) {
    const Json model = readJson(source);
    Json mesh;
    mesh.edit().set(model.root());
    JsonEditor parts = mesh.edit().member("parts").setEmptyArray();
    for (const JsonView description : model["parts"].items()) {
        JsonEditor part = parts.append();
        part.set(description);
        sweep(readLathe(description, model["regions"]), part);
    }

    std::string error;
    const std::optional<Mesh> parsed = Mesh::parse(mesh.root(), error);
    if (!parsed)
        throw BakeError(source, error);
    if (!is_regular_file(output.folder() / name.parent_path() / parsed->texture))
        throw BakeError(source, "nothing makes its texture " + parsed->texture);
    output.write(name, mesh.text());
}

} // namespace

void planMeshes(Plan& plan) {
    const Path folder = plan.content() / "meshes";
    for (const Path& source : filesBelow(folder, ".json")) {
        const Path name = source.lexically_relative(folder).replace_extension(".c3b");
        plan.add({.source = source,
                  .inputs = Fingerprint().addFile(source),
                  .run = [source, name](Output& output) { bakeMesh(source, name, output); },
                  .runsLast = true});
    }
}

} // namespace bake

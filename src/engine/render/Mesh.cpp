/*
 * Builds a Mesh from its JSON description and works out where a part is at a given time. Parts are
 * read in turn, and the first fault ends the parse with a message that names the part. A mesh that
 * is returned therefore has only indices that name existing points, and keys in order of time,
 * which `poseAt` needs for its search.
 */
#include "engine/render/Mesh.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t NUMBERS_PER_POINT = 8;
constexpr std::size_t MAX_POINTS = 1 << 16;
constexpr glm::vec3 DEFAULT_LIGHT{-0.4f, 0.6f, 0.7f};
constexpr float DEFAULT_AMBIENT = 0.35f;

glm::vec3 readVector(JsonView numbers, std::size_t first = 0, glm::vec3 fallback = glm::vec3(0)) {
    return {numbers.at(first).asFloat(fallback.x), numbers.at(first + 1).asFloat(fallback.y),
            numbers.at(first + 2).asFloat(fallback.z)};
}

// Normalizing a vector without length would divide by zero, so it becomes the z axis instead.
glm::vec3 toDirection(glm::vec3 vector) {
    return glm::length(vector) > 0 ? glm::normalize(vector) : glm::vec3(0, 0, 1);
}

/// Returns what is wrong, or nothing.
std::string_view readPart(JsonView json, Mesh::Part& part) {
    const JsonView numbers = json["vertices"];
    const std::size_t pointCount = numbers.size() / NUMBERS_PER_POINT;
    // The division rounds down, so the remainder is checked too: 20 numbers would pass as 2 points
    // with 4 left over. The upper limit lets 16 bits hold every index.
    if (pointCount == 0 || pointCount > MAX_POINTS || numbers.size() % NUMBERS_PER_POINT != 0)
        return R"("vertices" needs eight numbers for each of 1 to 65536 vertices)";
    // Each point takes three numbers for its position, three for its direction and two for its
    // texture coordinates.
    for (std::size_t at = 0; at < numbers.size(); at += NUMBERS_PER_POINT)
        part.points.push_back({readVector(numbers, at),
                               toDirection(readVector(numbers, at + 3)),
                               {numbers.at(at + 6).asFloat(), numbers.at(at + 7).asFloat()}});

    const JsonView indices = json["triangles"];
    if (indices.size() == 0 || indices.size() % 3 != 0)
        return R"("triangles" needs three indices for each triangle)";
    part.triangles.resize(indices.size() / 3);
    for (std::size_t at = 0; at < indices.size(); ++at) {
        // The fallback of -1 fails the range check below, so an unreadable index is refused and
        // not taken for vertex 0.
        const int index = indices.at(at).asInt(-1);
        if (index < 0 || index >= static_cast<int>(pointCount))
            return "a triangle names a vertex that does not exist";
        // The flat list is cut into threes: entry 7 becomes corner 1 of triangle 2.
        part.triangles[at / 3][at % 3] = static_cast<std::uint16_t>(index);
    }

    for (const JsonView key : json["keys"].items())
        part.keys.push_back({key["time"].asFloat(),
                             {readVector(key["position"]), readVector(key["rotation"]), key["scale"].asFloat(1)}});
    // Keys of equal time pass, and make the pose jump at that moment.
    if (!std::ranges::is_sorted(part.keys, {}, &Mesh::Key::time))
        return R"("keys" must be in order of time)";

    const glm::vec3 color = readVector(json["color"], 0, glm::vec3(255));
    part.color = {toChannel(color.x), toChannel(color.y), toChannel(color.z)};
    part.glow = std::clamp(json["glow"].asFloat(), 0.0f, 1.0f);
    part.twoSided = json["twoSided"].asBool();
    return {};
}

} // namespace

Mesh::Pose Mesh::Part::poseAt(float time) const {
    if (keys.empty())
        return {};
    // Finds the first key later than `time`. Before the first key its pose holds, and from the
    // last key on that one's does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->pose;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.pose;
    // The divisor is above zero, because `next` is later than `time` and `previous` is not. With
    // keys at 1 and 3, a time of 1.5 gives 0.25.
    const float t = (time - previous.time) / (next->time - previous.time);
    return {glm::mix(previous.pose.position, next->pose.position, t),
            glm::mix(previous.pose.rotation, next->pose.rotation, t),
            glm::mix(previous.pose.scale, next->pose.scale, t)};
}

std::optional<Mesh> Mesh::parse(JsonView root, std::string& error) {
    Mesh mesh{.texture = root["texture"].asString(),
              .light = toDirection(readVector(root["light"], 0, DEFAULT_LIGHT)),
              .ambient = std::clamp(root["ambient"].asFloat(DEFAULT_AMBIENT), 0.0f, 1.0f)};
    for (const JsonView json : root["parts"].items()) {
        Part& part = mesh.parts.emplace_back();
        if (const std::string_view fault = readPart(json, part); !fault.empty()) {
            // The part is already in the list, so its number counts from 1.
            error = fmt::format("part {}: {}", mesh.parts.size(), fault);
            return std::nullopt;
        }
        // The keys are in order, so the last is the latest; the longest part sets the duration.
        if (!part.keys.empty())
            mesh.duration = std::max(mesh.duration, part.keys.back().time);
    }
    // Checked after the parts, so a fault inside one of them is reported first.
    if (!files::isPlainName(mesh.texture) || mesh.parts.empty()) {
        error = R"(a mesh needs a "texture" beside it and "parts")";
        return std::nullopt;
    }
    return mesh;
}

} // namespace engine

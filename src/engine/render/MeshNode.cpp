/*
 * Loads a model once and computes its triangles on the CPU at each draw. `init` fills the state;
 * when the file cannot be used it leaves the texture empty, and `draw` then returns at once.
 * `update` and `setRotation3D` only store the time and the turn, which take effect at the next
 * `draw`. There `pose` and `collectFaces` run in turn for each part: `points` holds one part at a
 * time, while `faces` gathers them all for a common sort.
 */
#include "engine/render/MeshNode.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {
namespace {

/// About x first, then y, then z.
glm::mat3 rotationOf(glm::vec3 degrees) {
    return glm::mat3_cast(glm::quat(glm::radians(degrees)));
}

// Takes the points as the file gives them, before a key or a turn moves them, and drops their
// depth. Needs a first part with at least one point to start from.
Size restSize(const Mesh& mesh) {
    glm::vec3 low = mesh.parts.front().points.front().position;
    glm::vec3 high = low;
    for (const Mesh::Part& part : mesh.parts)
        for (const Mesh::Point& point : part.points) {
            low = glm::min(low, point.position);
            high = glm::max(high, point.position);
        }
    return {high.x - low.x, high.y - low.y};
}

} // namespace

/// The model is posed, lit and sorted here and handed over as flat triangles, far ones first. One small model needs
/// no depth buffer that way, and mixes with sprites like any other node.
struct MeshNode::State {
    struct PosedPoint {
        Vertex vertex;
        float depth = 0;
        float light = 0; ///< The cosine of the light's angle on the outside.
    };

    struct Face {
        std::array<Vertex, 3> corners;
        float depth = 0;
    };

    void pose(const Mesh::Part& part);
    void collectFaces(const Mesh::Part& part, Color4 tint);

    Mesh mesh;
    RefPtr<Texture> texture;
    glm::mat3 turn{1};
    float time = 0;

    // Kept from frame to frame for their memory.
    std::vector<PosedPoint> points;
    std::vector<Face> faces;
};

void MeshNode::State::pose(const Mesh::Part& part) {
    const Mesh::Pose now = part.poseAt(time);
    // The part's own rotation applies first and the node's turn after it. The turn also moves the
    // part's origin, so that the parts swing together as one model.
    const glm::mat3 rotation = turn * rotationOf(now.rotation);
    const glm::vec3 origin = turn * now.position;
    points.clear();
    for (const Mesh::Point& point : part.points) {
        // Scale applies to positions only. Normals are rotated but not scaled, which leaves their
        // dot product with the light independent of the part's size.
        const glm::vec3 position = origin + rotation * point.position * now.scale;
        points.push_back({{{position.x, position.y}, {point.uv.x, point.uv.y}},
                          position.z,
                          glm::dot(rotation * point.normal, mesh.light)});
    }
}

void MeshNode::State::collectFaces(const Mesh::Part& part, Color4 tint) {
    // The shade where no light falls: an ambient of 0.4 with a glow of 0.5 gives 0.7. Light then
    // fills what is left up to 1, so a cosine of 0.5 gives 0.85.
    const float unlit = glm::mix(mesh.ambient, 1.0f, part.glow);
    const ColorF color = ColorF::of(part.color);
    for (const auto& triangle : part.triangles) {
        const auto at = [&](int corner) { return points[triangle[corner]].vertex.position; };
        // With y up, a positive cross product means counter-clockwise corners, so the outside is
        // in view. A two-sided part seen from behind is lit by the opposite normal.
        const bool facesViewer = (at(1) - at(0)).cross(at(2) - at(0)) > 0;
        if (!facesViewer && !part.twoSided)
            continue;
        Face face;
        for (int corner = 0; corner < 3; ++corner) {
            const PosedPoint& point = points[triangle[corner]];
            const float shade = glm::mix(unlit, 1.0f, std::max(0.0f, facesViewer ? point.light : -point.light));
            face.corners[corner] = point.vertex;
            // The tint is already premultiplied, so only the colours are shaded and alpha stays as
            // it is: a tint channel of 200 with a full part colour and a shade of 0.85 gives 170.
            face.corners[corner].color = {toChannel(tint.r * color.r * shade), toChannel(tint.g * color.g * shade),
                                          toChannel(tint.b * color.b * shade), tint.a};
            // The sum orders faces as well as the mean would, since each has three corners.
            face.depth += point.depth;
        }
        // A depth that is not a number would break the ordering that the sort relies on.
        if (std::isfinite(face.depth))
            faces.push_back(face);
    }
}

MeshNode::MeshNode() : state_(std::make_unique<State>()) {}

// Defined here because `State` is incomplete in the header, and the pointer needs the whole type
// to delete it.
MeshNode::~MeshNode() = default;

bool MeshNode::init(std::string_view file) {
    const Json json = Json::load(file);
    std::string error = json.error();
    std::optional<Mesh> mesh = json.isValid() ? Mesh::parse(json.root(), error) : std::nullopt;
    if (!mesh) {
        reportProblem(file, error);
        return true;
    }
    // The size and the texture's name are read before the mesh is moved away.
    setContentSize(restSize(*mesh));
    state_->texture = Texture::load(std::string(files::folderOf(file)) + mesh->texture);
    state_->mesh = std::move(*mesh);
    return true;
}

void MeshNode::setRotation3D(float x, float y, float z) {
    state_->turn = rotationOf({x, y, z});
}

void MeshNode::update(float dt) {
    if (state_->mesh.duration > 0)
        state_->time = std::fmod(state_->time + dt, state_->mesh.duration);
}

void MeshNode::draw(Renderer& renderer, const Transform& toWorld) {
    State& state = *state_;
    if (!state.texture)
        return;
    const Color4 tint = premultiplied(displayedColor(), displayedOpacity());
    state.faces.clear();
    for (const Mesh::Part& part : state.mesh.parts) {
        state.pose(part);
        state.collectFaces(part, tint);
    }
    // Ascending z puts far faces first. Faces of equal depth keep the order of the file, so they
    // do not swap from one frame to the next.
    std::ranges::stable_sort(state.faces, {}, &State::Face::depth);
    for (const State::Face& face : state.faces)
        renderer.drawTriangles(face.corners, {state.texture}, toWorld);
}

} // namespace engine

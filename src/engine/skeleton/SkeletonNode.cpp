/*
 * Connects shared skeleton data, an AnimationPlayer and a SkeletonPose to a scene node. init
 * fetches the data and schedules updates, and update then moves the clock alone. draw and poseBox
 * compute the pose from the clock at that moment, so neither relies on an earlier call of the
 * other. Animation names are resolved through Parts::find, and an unknown one leaves the player as
 * it was. Without data the node draws nothing.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Report.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/SkeletonPose.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

std::optional<SkeletonData> readFiles(const std::string& stem) {
    const Json skeleton = Json::load(stem + ".json");
    const Json atlas = Json::load(stem + ".atlas");
    std::string error = skeleton.isValid() ? atlas.error() : skeleton.error();
    auto data = error.empty() ? SkeletonData::parse(skeleton.root(), atlas.root(), error) : std::nullopt;
    // Two documents that load but do not make a skeleton are reported under the .json name.
    if (!data)
        reportProblem(stem + (skeleton.isValid() && !atlas.isValid() ? ".atlas" : ".json"), error);
    return data;
}

/// Lives as long as the program; null when the files are missing or damaged.
const SkeletonData* sharedData(const std::string& stem) {
    // Nodes and players keep pointers into this map; adding to a std::map leaves its entries where
    // they are.
    static std::map<std::string, SkeletonData> loaded;
    const std::string path = files::resolve(stem + ".json");
    if (const auto found = loaded.find(path); found != loaded.end())
        return &found->second;
    auto data = readFiles(stem);
    // A failure is not remembered, so the next node with this stem tries the files and reports
    // again.
    return data ? &loaded.emplace(path, std::move(*data)).first->second : nullptr;
}

Color4 vertexColor(const SkeletonPose::Picture& picture, ColorF tint) {
    const ColorF own = picture.color;
    // Alpha is multiplied in before it may be cleared below, so an additive picture still fades
    // with its own and the node's opacity.
    Color4 color = premultiplied(ColorF{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a});
    // Premultiplied light that covers nothing adds up under the normal blend, so a skeleton is one draw call.
    if (picture.additive)
        color.a = 0;
    return color;
}

} // namespace

struct SkeletonNode::Parts {
    std::string stem;
    // Points into the shared map and is not owned; null makes the skeleton empty.
    const SkeletonData* data = nullptr;
    AnimationPlayer player;
    SkeletonPose pose;
    /// Loaded on entering a scene that has a window to show it, or by the first drawing, so that a battle that nobody
    /// watches decodes no pictures.
    std::optional<RefPtr<Texture>> texture;
    RefPtr<Shader> shader;

    Texture* loadTexture() {
        // An empty optional means not tried yet, a null inside it that there is no picture, so a
        // failed load is not repeated at the next drawing.
        if (!texture)
            texture = data ? Texture::load(std::string(files::folderOf(stem)) + data->texture) : nullptr;
        return *texture;
    }

    /// Reports a name that the skeleton lacks; an empty skeleton has been reported already.
    [[nodiscard]] const SkeletonAnimation* find(std::string_view name) const {
        const SkeletonAnimation* animation = data ? data->findAnimation(name) : nullptr;
        if (data && !animation)
            reportProblem(stem + ".json", fmt::format("there is no animation \"{}\"", name));
        return animation;
    }
};

SkeletonNode::SkeletonNode() : parts_(std::make_unique<Parts>()) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::init(std::string_view stem) {
    parts_->stem = stem;
    parts_->data = sharedData(parts_->stem);
    scheduleUpdate();
    // True even without data: missing files make an empty skeleton, not a failed init.
    return true;
}

void SkeletonNode::onEnter() {
    // Its picture is then decoded while the scene fades in, not waited for when it first shows.
    loadPictureAhead();
}

void SkeletonNode::loadPictureAhead() {
    if (Window::current())
        parts_->loadTexture();
}

bool SkeletonNode::isEmpty() const {
    return !parts_->data;
}

std::vector<std::string> SkeletonNode::animationNames() const {
    std::vector<std::string> names;
    if (parts_->data)
        for (const SkeletonAnimation& animation : parts_->data->animations)
            names.push_back(animation.name);
    return names;
}

float SkeletonNode::duration(std::string_view animation) const {
    const SkeletonAnimation* found = parts_->find(animation);
    return found ? found->duration : 0;
}

void SkeletonNode::setAnimation(std::string_view animation, Play play) {
    if (const SkeletonAnimation* found = parts_->find(animation))
        parts_->player.play(*found, play == Play::LOOP);
}

void SkeletonNode::queueAnimation(std::string_view animation, Play play, float delay) {
    if (const SkeletonAnimation* found = parts_->find(animation))
        parts_->player.queue(*found, play == Play::LOOP, delay);
}

std::string_view SkeletonNode::animation() const {
    const SkeletonAnimation* playing = parts_->player.current().animation;
    // The view refers to the shared data, which outlives this node.
    return playing ? std::string_view(playing->name) : std::string_view();
}

void SkeletonNode::resetToRestPose() {
    // With no current animation the next pose consists of rest values; the mixes are kept.
    parts_->player.stop();
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    // Both names are looked up before the test, so two wrong ones give two reports.
    const SkeletonAnimation* first = parts_->find(from);
    const SkeletonAnimation* second = parts_->find(to);
    if (first && second)
        parts_->player.setMix(*first, *second, seconds);
}

void SkeletonNode::setCompletionListener(std::function<void()> listener) {
    parts_->player.completed = std::move(listener);
}

void SkeletonNode::update(float dt) {
    // A negative time scale holds the clock still, as the player does not run backwards.
    parts_->player.advance(std::max(0.0f, dt * timeScale_));
}

Rect SkeletonNode::poseBox() const {
    if (parts_->data)
        parts_->pose.compute(*parts_->data, parts_->player);
    // With no pictures this is a box without size at the origin of the node's transform.
    return parts_->pose.bounds(transformToParent());
}

Rect SkeletonNode::boundingBox() const {
    const SkeletonData* data = parts_->data;
    return data && data->box ? transformToParent().bounds(*data->box) : poseBox();
}

Shader* SkeletonNode::shader() const {
    return parts_->shader;
}

void SkeletonNode::setShader(Shader* shader) {
    parts_->shader = shader;
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    Parts& parts = *parts_;
    if (!parts.data)
        return;
    Texture* texture = parts.loadTexture();
    if (!texture)
        return;

    parts.pose.compute(*parts.data, parts.player);
    const Material material{texture, BlendMode::NORMAL, parts.shader};
    const ColorF tint = ColorF::of(Color4::of(displayedColor(), displayedOpacity()));
    for (const SkeletonPose::Picture& picture : parts.pose.pictures()) {
        const Quad quad =
            Quad::of(picture.image->area, texture->uvOf(picture.image->frame), vertexColor(picture, tint));
        // Applied from right to left: out of the bone's space into the skeleton's, then into the
        // world.
        renderer.drawQuad(quad, material, toWorld * picture.toSkeleton);
    }
}

} // namespace engine

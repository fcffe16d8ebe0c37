#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader;

/// Shows a skeleton, with the skeleton's origin at the node's position. Time passes with the scheduler, but the pose
/// is worked out only when the node is drawn or measured. A missing file gives an empty skeleton and a missing
/// animation no change; both are reported.
class SkeletonNode : public Node {
public:
    enum class Play { ONCE, LOOP };

    /// Loads `stem` + ".json" with `stem` + ".atlas". Never null.
    static SkeletonNode* create(std::string_view stem) { return make<SkeletonNode>(stem); }
    SkeletonNode();
    ~SkeletonNode() override;
    bool init(std::string_view stem);

    /// Starts decoding its picture, where there is a window to show it, rather than at its first drawing; it does so
    /// on entering the running scene.
    void loadPictureAhead();

    /// Whether the files could not be loaded.
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] std::vector<std::string> animationNames() const;
    /// In seconds; 0 for an unknown animation.
    [[nodiscard]] float duration(std::string_view animation) const;

    /// Starts the animation now and drops those that are queued. One played once stays on its last pose.
    void setAnimation(std::string_view animation, Play play);
    /// Starts the animation `delay` seconds after the start of the one before it; with a delay of 0, when that one
    /// has played through.
    void queueAnimation(std::string_view animation, Play play, float delay = 0);
    /// The name of the animation that is playing; empty when there is none.
    [[nodiscard]] std::string_view animation() const;
    /// Drops all animations, so that the rest pose shows.
    void resetToRestPose();

    /// Makes a change from one animation to the other a cross-fade of `seconds`; changes are otherwise cuts.
    void setMix(std::string_view from, std::string_view to, float seconds);

    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Called whenever an animation has played through, a looping one at the end of every loop. The listener may
    /// change the animation and replace itself; an empty function clears it.
    void setCompletionListener(std::function<void()> listener);

    /// Advances by `dt` seconds times the time scale.
    void update(float dt) override;
    void onEnter() override;

    /// The box around the pictures of the current pose, in the parent's space.
    [[nodiscard]] Rect poseBox() const;
    /// The box that the skeleton's file declares, in the parent's space; without one, `poseBox`.
    [[nodiscard]] Rect boundingBox() const override;

    /// Null stands for the default program.
    [[nodiscard]] Shader* shader() const;
    void setShader(Shader* shader);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    float timeScale_ = 1;
};

} // namespace engine

#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string_view>

namespace engine {

/// A textured, lit and animated model from a mesh file (docs/content-formats.md), seen from the front without
/// perspective. The model's origin is the node's position, and the content size is that of the model at rest.
/// A missing or damaged file is reported and gives an empty node.
class MeshNode : public Node {
public:
    static MeshNode* create(std::string_view file) { return make<MeshNode>(file); }
    MeshNode();
    ~MeshNode() override;
    bool init(std::string_view file);

    /// Degrees about the x, y and z axes; a positive x tips the top towards the viewer.
    void setRotation3D(float x, float y, float z);

    /// Plays the file's own animation for ever.
    void playAnimation() { scheduleUpdate(); }
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace engine

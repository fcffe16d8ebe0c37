#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vq {

/// A straight band that starts at the node's position, and whose texture flows along it. It draws nothing until its
/// position has been set.
class TexturedStrip : public engine::Node {
public:
    void setPosition(engine::Vec2 start) override;
    void update(float dt) override;

    /// The band in the node's own space; its left corners are at the start.
    [[nodiscard]] engine::Quad quad() const;

    [[nodiscard]] engine::Texture* getTexture() const { return texture_; }
    void setTexture(engine::Texture* texture) { texture_ = texture; }
    [[nodiscard]] engine::BlendMode blendMode() const { return blend_; }
    void setBlendMode(engine::BlendMode blend) { blend_ = blend; }

    /// Radians, counter-clockwise from +x.
    float angle = 0;
    float length = 0;
    float width = 32;
    /// How far the texture has flowed, from 0 to 1.
    float scroll = 0;

protected:
    struct Flow {
        /// Points of length that the texture covers once.
        float period = 1;
        /// Periods per second, from the start towards the end.
        float rate = 0;
    };

    void initStrip(float radians, float points, engine::Texture* texture, Flow flow);
    static engine::Texture* loadRepeating(std::string_view file);
    /// The texture coordinates at the start (`along` 0) or the end (1), on the right (`across` 0) or the left (1).
    [[nodiscard]] virtual engine::Vec2 uvAt(float along, float across) const;
    [[nodiscard]] bool isPlaced() const { return placed_; }
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    engine::RefPtr<engine::Texture> texture_;
    engine::BlendMode blend_ = engine::BlendMode::NORMAL;
    Flow flow_;
    bool placed_ = false;
};

} // namespace vq

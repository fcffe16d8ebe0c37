#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A node of plain shapes, kept until `clear` and drawn in one call at its own opacity. Lines and circles have smooth
/// edges at any scale; rectangles have hard ones, so that neighbours meet without a seam.
class DrawNode : public Node {
public:
    /// `lineWidth` is in points.
    static DrawNode* create(float lineWidth = 2) { return make<DrawNode>(lineWidth); }
    bool init(float lineWidth = 2);

    void drawLine(Vec2 from, Vec2 to, ColorF color);
    /// A line with round ends, `radius` to each side.
    void drawSegment(Vec2 from, Vec2 to, float radius, ColorF color);
    void drawSolidRect(Vec2 corner, Vec2 opposite, ColorF color);
    void drawSolidCircle(Vec2 center, float radius, ColorF color);

    void clear();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    enum class Kind { RECT, LINE, CAPSULE };

    struct Shape {
        Kind kind;
        Vec2 from;
        Vec2 to;
        float radius;
        ColorF color;
    };

    void add(const Shape& shape);
    void build();
    void buildStroke(const Shape& shape, ColorF color);

    std::vector<Shape> shapes_;
    float lineWidth_ = 2;

    // The shapes as quads, for one size of pixel and one opacity.
    std::vector<Quad> quads_;
    float pixel_ = 0;
    std::uint8_t builtOpacity_ = 0;
};

} // namespace engine

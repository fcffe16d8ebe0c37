/*
 * Keeps shapes as they were asked for and turns them into quads only when drawn. The quads suit
 * one size of pixel and one opacity, and are reused until either changes, so whatever alters the
 * shapes must also clear `quads_`. Smooth edges come from the geometry itself: a stroke is a solid
 * core with a transparent-edged rim around it.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Color4 CLEAR{0, 0, 0, 0};

/// How many straight pieces make a half circle of this radius, in pixels, look round.
int piecesForHalfCircle(float radius) {
    // A radius of 4 gives 7 pieces and one of 100 gives 35. Growing with the square root keeps the
    // gap between a piece and the true circle near a tenth of a pixel until the upper limit is
    // reached.
    return static_cast<int>(std::clamp(std::sqrt(radius) * 3.5f, 3.0f, 64.0f));
}

} // namespace

bool DrawNode::init(float lineWidth) {
    lineWidth_ = lineWidth;
    return true;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, ColorF color) {
    add({Kind::LINE, from, to, lineWidth_ / 2, color});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, ColorF color) {
    add({Kind::CAPSULE, from, to, radius, color});
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, ColorF color) {
    add({Kind::RECT, corner, opposite, 0, color});
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, ColorF color) {
    // A segment without length has only its two round ends, which together make the circle.
    drawSegment(center, center, radius, color);
}

void DrawNode::clear() {
    shapes_.clear();
    quads_.clear();
}

void DrawNode::add(const Shape& shape) {
    shapes_.push_back(shape);
    quads_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    const std::uint8_t opacity = displayedOpacity();
    // The cross product is the factor by which areas grow, so its root is the average scale: a
    // node stretched 4 by 1 counts as 2.
    const float pixelsPerPoint = std::sqrt(std::abs(toWorld.xAxis.cross(toWorld.yAxis))) * renderer.pixelScale();
    // Written as a negation so that a scale that is not a number is turned away too, along with
    // zero, which would be divided by below.
    if (opacity == 0 || !(pixelsPerPoint > 0))
        return;
    if (quads_.empty() || pixel_ != 1 / pixelsPerPoint || builtOpacity_ != opacity) {
        pixel_ = 1 / pixelsPerPoint;
        builtOpacity_ = opacity;
        build();
    }
    renderer.drawQuads(quads_, {}, toWorld);
}

void DrawNode::build() {
    quads_.clear();
    for (const Shape& shape : shapes_) {
        ColorF color = shape.color;
        color.a *= builtOpacity_ / 255.0f;
        const Vec2 diagonal = shape.to - shape.from;
        if (shape.kind == Kind::RECT)
            quads_.push_back(Quad::of({shape.from, {diagonal.x, diagonal.y}}, {}, premultiplied(color)));
        else if (shape.radius > 0)
            buildStroke(shape, color);
    }
}

/// A solid core with a rim one pixel wide that fades to nothing.
void DrawNode::buildStroke(const Shape& shape, ColorF color) {
    // What is thinner than a pixel is drawn one pixel wide and fainter.
    color.a *= std::min(1.0f, 2 * shape.radius / pixel_);
    const Color4 solid = premultiplied(color);
    // The rim straddles the true edge. With a pixel of 1, a radius of 3 gives a core of 2.5 and a
    // rim of 3.5, half faded at 3.
    const float core = std::max(0.0f, shape.radius - pixel_ / 2);
    const float rim = core + pixel_;

    // Fills between two spokes, each given by its foot on the centre line and its direction.
    const auto sweep = [&](Vec2 footA, Vec2 spokeA, Vec2 footB, Vec2 spokeB) {
        const Vertex coreA{footA + spokeA * core, {}, solid};
        const Vertex coreB{footB + spokeB * core, {}, solid};
        quads_.push_back({{footA, {}, solid}, coreA, {footB, {}, solid}, coreB});
        quads_.push_back({coreA, {footA + spokeA * rim, {}, CLEAR}, coreB, {footB + spokeB * rim, {}, CLEAR}});
    };
    const auto roundOff = [&](Vec2 end, Vec2 firstSpoke) {
        const int pieces = piecesForHalfCircle(shape.radius / pixel_);
        Vec2 spoke = firstSpoke;
        for (int piece = 1; piece <= pieces; ++piece) {
            // The last spoke is exactly the opposite of the first and not a computed rotation, so
            // rounding leaves no crack where the curve meets the straight side.
            const Vec2 next = piece == pieces ? -firstSpoke : firstSpoke.rotated(PI * float(piece) / float(pieces));
            sweep(end, spoke, end, next);
            spoke = next;
        }
    };

    const Vec2 along = (shape.to - shape.from).normalized();
    // Without a length there is no direction, and any spoke will do, since the round ends go all
    // the way around.
    const Vec2 left = along == Vec2{} ? Vec2{0, 1} : Vec2{-along.y, along.x};
    sweep(shape.from, left, shape.to, left);
    sweep(shape.from, -left, shape.to, -left);
    // A LINE stops flat at its end points and is soft only along its sides.
    if (shape.kind == Kind::CAPSULE) {
        roundOff(shape.from, left);
        roundOff(shape.to, -left);
    }
}

} // namespace engine

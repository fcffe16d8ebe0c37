/*
 * Turns sparks into stretched quads and draws them when the system draws itself. A simulation step
 * only marks the quads stale; the next request for them rebuilds the lot and clears the mark.
 */
#include "effects/sparks/SparkSystemQuad.h"

#include "effects/sparks/SparkBatchNode.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace vq {

using namespace engine;

namespace {

/// A spark grows longer by its own size for each of these points per second, up to `LONGEST_STRETCH` times.
constexpr float SPEED_PER_STRETCH = 30;
constexpr float LONGEST_STRETCH = 6;

} // namespace

SparkBatchNode* SparkSystemQuad::getBatchNode() const {
    return dynamic_cast<SparkBatchNode*>(parent());
}

std::string SparkSystemQuad::getDescription() const {
    return fmt::format("<SparkSystemQuad | Tag = {}, Total Particles = {}>", tag(), getTotalSparks());
}

Quad SparkSystemQuad::quadOf(const Spark& spark) const {
    const float speed = spark.velocity.length();
    // A spark at rest has no heading, so it takes +x instead of dividing by zero. At size 8 and
    // speed 90 the half-width is 4 and the stretch 3, which gives a quad 24 long and 8 wide.
    const Vec2 heading = (speed > 0 ? spark.velocity / speed : Vec2{1, 0}) * (spark.size / 2);
    const Vec2 along = heading * std::clamp(speed / SPEED_PER_STRETCH, 1.0f, LONGEST_STRETCH);
    const Vec2 across{-heading.y, heading.x};
    const Vec2 centre = startPosition_ + spark.offset;
    const Color4 color = premultiplied(ColorF{burst_.color.r, burst_.color.g, burst_.color.b, spark.alpha});
    return {{centre - along + across, {0, 0}, color},
            {centre - along - across, {0, 1}, color},
            {centre + along + across, {1, 0}, color},
            {centre + along - across, {1, 1}, color}};
}

void SparkSystemQuad::updateSparkQuads(std::span<Quad> quads) {
    // The span needs room for every spark, and it is left untouched when nothing has moved, so it
    // must still hold the quads written last time.
    if (std::exchange(quadsStale_, false))
        std::ranges::transform(sparkData(), quads.begin(), [this](const Spark& spark) { return quadOf(spark); });
}

void SparkSystemQuad::draw(Renderer& renderer, const Transform& toWorld) {
    if (!getTexture())
        return;
    ownQuads_.resize(sparkData().size());
    updateSparkQuads(ownQuads_);
    // The quads already contain the emission point in the parent's space, so the node's own
    // position is taken back out.
    renderer.drawQuads(ownQuads_, {getTexture(), blendMode()}, toWorld * Transform::of(-position()));
}

} // namespace vq

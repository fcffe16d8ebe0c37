/*
 * Keeps a grid of 10 by 7 points and draws two flat-shaded triangles for each cell between them.
 * `init` lays out the grid, and `update` then lets the inner points wander and steps the greys.
 * `draw` rebuilds all vertices from the current points, so a changed point shows in the next
 * drawing.
 */
#include "effects/LowPoly.h"

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace vq {
namespace {

constexpr float JITTER = 40;
constexpr float DRIFT_SPEED = 15;
constexpr float ARRIVAL_DISTANCE = 5;
constexpr int MIN_GREY = 100;
constexpr int MAX_GREY = 255;
constexpr float COLOR_STEP_SECONDS = 0.02f;
constexpr std::size_t VERTICES_PER_CELL = 6;

LowPoly::Place jittered(LowPoly::Place place) {
    for (float* axis : {&place.flat.x, &place.flat.y, &place.depth})
        *axis += JITTER * sharedRandom().signedUnit();
    return place;
}

int randomGrey() {
    return sharedRandom().between(MIN_GREY, MAX_GREY);
}

void drift(LowPoly::GridPoint& point, float dt) {
    const Vec2 across = point.target.flat - point.position.flat;
    const float deeper = point.target.depth - point.position.depth;
    const float distance = std::hypot(across.x, across.y, deeper);
    // The new target is drawn around the origin, not the present place, so the wandering does not
    // add up. Returning here also keeps a distance of zero out of the division below.
    if (distance < ARRIVAL_DISTANCE) {
        point.target = jittered(point.origin);
        return;
    }
    // At 60 frames a second a step is 15 / 60 = 0.25, so with at least 5 still to go it does not
    // overshoot.
    const float share = DRIFT_SPEED * dt / distance;
    point.position.flat += across * share;
    point.position.depth += deeper * share;
}

void stepGrey(LowPoly::GridPoint& point) {
    if (point.grey == point.targetGrey)
        point.targetGrey = randomGrey();
    else
        point.grey += point.grey < point.targetGrey ? 1 : -1;
}

} // namespace

template <class Visit>
void LowPoly::forInnerPoints(Visit visit) {
    // Leaves out the first and last column and row, which keeps the picture's outline straight.
    for (int column = 1; column < COLUMNS; ++column)
        for (int row = 1; row < ROWS; ++row)
            visit(points_[indexOf(column, row)]);
}

bool LowPoly::init(Texture* texture) {
    texture_ = texture;
    const Size size = texture ? texture->size() : Size{};
    for (int column = 0; column <= COLUMNS; ++column) {
        for (int row = 0; row <= ROWS; ++row) {
            const Vec2 share{float(column) / COLUMNS, float(row) / ROWS};
            const Place place{size.at(share)};
            // Rows count from the bottom but the texture from the top, hence `1 - share.y`.
            points_[indexOf(column, row)] = {place, place, place, {share.x, 1 - share.y}, randomGrey(), randomGrey()};
        }
    }
    forInnerPoints([](GridPoint& inner) {
        inner.origin = inner.position = jittered(inner.position);
        inner.target = jittered(inner.origin);
    });

    shader_ = Shader::load("lowpoly", "shaders/lowpoly.vsh", "shaders/lowpoly.fsh");
    scheduleUpdate();
    return true;
}

void LowPoly::update(float dt) {
    forInnerPoints([dt](GridPoint& inner) { drift(inner, dt); });

    colorTimer_ += dt;
    if (colorTimer_ < COLOR_STEP_SECONDS)
        return;
    // Subtracting keeps the remainder: two frames of 0.0167 make 0.0333, and 0.0133 carries over.
    colorTimer_ -= COLOR_STEP_SECONDS;
    std::ranges::for_each(points_, stepGrey);
}

void LowPoly::draw(Renderer& renderer, const Transform& toWorld) {
    std::array<Vertex, VERTICES_PER_CELL * COLUMNS * ROWS> vertices;
    auto next = vertices.begin();
    // The triangles share no vertices, so that each is one flat shade.
    const auto addFacet = [&next](const GridPoint& a, const GridPoint& b, const GridPoint& c) {
        // The mean of three greys of at most 255 still fits a byte.
        const auto grey = static_cast<std::uint8_t>((a.grey + b.grey + c.grey) / 3);
        for (const GridPoint* corner : {&a, &b, &c})
            *next++ = {corner->position.flat, corner->uv, {grey, grey, grey}};
    };
    for (int column = 0; column < COLUMNS; ++column) {
        for (int row = 0; row < ROWS; ++row) {
            addFacet(point(column, row), point(column + 1, row), point(column, row + 1));
            addFacet(point(column + 1, row), point(column + 1, row + 1), point(column, row + 1));
        }
    }
    renderer.drawTriangles(vertices, {texture_, blend_, shader_}, toWorld);
}

} // namespace vq

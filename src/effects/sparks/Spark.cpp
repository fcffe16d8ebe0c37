/*
 * Works on sparks as plain values, without a node. `emitSparks` draws each spark's life, fade,
 * size and velocity around the burst's values. `advanceSparks` then ages them all before it moves
 * any, since it must know which still live to refill the dead slots.
 */
#include "effects/sparks/Spark.h"

#include "engine/base/Random.h"

namespace vq {

using namespace engine;

namespace {

constexpr float MEAN_LIFE = 1.5f;
constexpr float MEAN_SPEED = 500;
constexpr float UPWARD_KICK = 200;
constexpr float GRAVITY = 500;
constexpr float DAMPING = 5;
constexpr float LONGEST_BOUNCE_DELAY = 0.5f;
/// A spark that falls this fast is still high in the air.
constexpr float LANDING_SPEED = 300;

/// A burst's own generator: cheap, and good enough for sparks.
class Scatter {
public:
    /// From -1 up to 1.
    float operator()() {
        // Relies on unsigned overflow wrapping round. The low 15 bits run from 0 to 32767, so the
        // result ends just under 1.
        seed_ = seed_ * 134775813u + 1;
        return static_cast<float>(seed_ & 0x7fff) / 0x4000 - 1;
    }

private:
    std::uint32_t seed_ = plainRandom().next();
};

} // namespace

void Spark::fly(float dt) {
    velocity.y -= GRAVITY * dt;
    // From a step of 0.2 s on the factor would reach zero and turn negative, which would throw the
    // spark backwards.
    velocity *= std::max(0.0f, 1 - DAMPING * dt);
    offset += velocity * dt;
    bounce(dt);
    alpha += deltaAlpha * dt;
    size = std::max(0.0f, size + deltaSize * dt);
}

void Spark::bounce(float dt) {
    // The ground is wherever the spark is when its delay runs out. That first bounce keeps its
    // full speed, and later ones halve it.
    if (groundY) {
        if (offset.y < *groundY) {
            offset.y = *groundY;
            velocity.y *= -0.5f;
        }
    } else if (velocity.y < 0 && velocity.y > -LANDING_SPEED) {
        bounceDelay -= dt;
        if (bounceDelay <= 0) {
            groundY = offset.y;
            velocity.y = -velocity.y;
        }
    }
}

void emitSparks(std::span<Spark> sparks, const SparkBurst& burst) {
    Scatter scatter;
    const auto drawAlpha = [&] { return std::clamp(burst.color.a + 0.5f * scatter(), 0.0f, 1.0f); };
    const auto drawSize = [&](float mean) { return std::max(0.0f, mean + 0.5f * burst.size * scatter()); };

    for (Spark& spark : sparks) {
        // The life lies between 0.5 and 2.5 s, so the divisions below never meet zero.
        spark = {.timeToLive = MEAN_LIFE + scatter(), .bounceDelay = plainRandom().unit() * LONGEST_BOUNCE_DELAY};
        spark.alpha = drawAlpha();
        spark.deltaAlpha = (drawAlpha() - spark.alpha) / spark.timeToLive;
        spark.size = drawSize(burst.size);
        spark.deltaSize = (drawSize(burst.size / 2) - spark.size) / spark.timeToLive;
        const Vec2 direction = Vec2::fromAngle(toRadians(burst.angle + burst.angleVariance * scatter()));
        spark.velocity = direction * (MEAN_SPEED + burst.speedVariance * scatter()) + Vec2{0, UPWARD_KICK};
    }
}

void advanceSparks(std::span<Spark> sparks, float dt) {
    if (sparks.empty())
        return;
    // If none lives, the front spark stands in, and its copies are just as dead.
    const Spark* lastAlive = &sparks.front();
    for (Spark& spark : sparks) {
        spark.timeToLive -= dt;
        if (spark.isAlive())
            lastAlive = &spark;
    }
    // Moved once, ahead of the loop, so that copies match their model whichever slot comes first.
    Spark twin = *lastAlive;
    twin.fly(dt);
    for (Spark& spark : sparks) {
        if (spark.isAlive())
            spark.fly(dt);
        else
            spark = twin;
    }
}

} // namespace vq

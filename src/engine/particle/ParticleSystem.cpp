/*
 * Emits, ages and draws the particles that a settings file describes. `init` loads the settings
 * and texture, `onEnter` fills the system as if it had been running for a while, and `update` then
 * removes the expired and emits the due. A particle keeps the values drawn at its birth, and
 * `quadOf` computes its place and look from them and its age alone, so drawing changes no
 * particle.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/base/Report.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <functional>

namespace engine {
namespace {

constexpr float SHORTEST_LIFE = 0.01f;

/// From 0 to 1 while `time` runs from 0 to `span`.
float ramp(float time, float span) {
    // A span of 0 gives 1 at once, without dividing by it, so a fade of 0 means no fade.
    return time < span ? time / span : 1;
}

} // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(std::string_view file) {
    const Json json = Json::load(file);
    std::string error = json.error();
    auto settings = json.isValid() ? ParticleSettings::read(json.root(), error) : std::nullopt;
    if (!settings) {
        // A bad file is reported but still counts as success: `texture_` stays unset, which makes
        // `onEnter` and `draw` do nothing, and no update is scheduled.
        reportProblem(file, error);
        return true;
    }
    settings_ = std::move(*settings);
    texture_ = Texture::load(settings_.texture);
    random_ = Random(std::hash<std::string_view>()(file));
    scheduleUpdate();
    return true;
}

void ParticleSystem::onEnter() {
    if (!particles_.empty() || !texture_)
        return;
    // Two streams from one file, which differ in their number of particles, must not run in step.
    random_ = Random(static_cast<std::uint64_t>(random_.next()) + static_cast<std::uint64_t>(settings_.count));
    // Births per second times mean life is the number alive in the long run: 10 a second living 2
    // seconds make 20. Random ages spread them over their lives, so they do not expire together.
    const float steadyCount = emissionRate() * settings_.life.mean;
    while (!isFull() && static_cast<float>(particleCount()) < steadyCount) {
        Particle& particle = emit();
        particle.age = particle.life * random_.unit();
    }
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_)
        particle.age += dt;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The fraction carries over: at 30 a second, a step of 0.05 makes 1.5 due, which emits one and
    // keeps 0.5. Expired particles are erased first, so their room is free in this step.
    for (due_ += emissionRate() * dt; due_ >= 1 && !isFull(); --due_)
        emit();
    // What found no room is not made up for later in a burst.
    due_ = std::min(due_, 1.0f);
}

float ParticleSystem::emissionRate() const {
    if (settings_.rate > 0)
        return settings_.rate;
    // A `count` of 100 with a mean life of 2 gives 50 a second. The lower bound keeps a tiny life
    // from producing an enormous rate.
    return static_cast<float>(settings_.count) / std::max(settings_.life.mean, SHORTEST_LIFE);
}

// The variance can take a drawn life to 0 or below, so it is raised to SHORTEST_LIFE, as `quadOf`
// divides by it. The order of the draws decides which random number goes where; changing it
// changes the look of a given seed.
ParticleSystem::Particle& ParticleSystem::emit() {
    const Vec2 heading = Vec2::fromAngle(toRadians(pick(settings_.direction)));
    const Color3 color = settings_.colors[static_cast<std::size_t>(random_.next()) % settings_.colors.size()];
    return particles_.emplace_back(Particle{
        .life = std::max(pick(settings_.life), SHORTEST_LIFE),
        .start = {pick({0, settings_.spread.x}), pick({0, settings_.spread.y})},
        .velocity = heading * pick(settings_.speed),
        .swayPhase = random_.unit(),
        .scale = pick(settings_.scale),
        .rotation = pick(settings_.rotation),
        .spin = pick(settings_.spin),
        .color = ColorF::of(color, pick(settings_.opacity)),
        .picture = random_.between(0, settings_.pictures - 1),
    });
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
    const float age = particle.age;
    const float progress = age / particle.life;

    // Computed afresh from the age, so no error builds up over frames: a speed of 100 against a
    // gravity of -50 gives 200 - 100 = 100 after 2 seconds.
    Vec2 center = particle.start + particle.velocity * age + settings_.gravity * (age * age / 2);
    center.x += settings_.sway * std::sin(2 * PI * (age / settings_.swayPeriod + particle.swayPhase));
    const float scale = particle.scale * std::lerp(1.0f, settings_.growth, progress);

    ColorF color = particle.color;
    // With `fadeIn` 0.25, a tenth of the way through life gives 0.1 / 0.25 = 0.4 of the opacity.
    // Where the two fades overlap, their factors multiply. This must precede `premultiplied`,
    // which works the alpha into the color.
    color.a *= ramp(progress, settings_.fadeIn) * ramp(1 - progress, settings_.fadeOut);

    const float share = 1 / static_cast<float>(settings_.pictures);
    const Size size{texture_->size().width * share, texture_->size().height};
    const Rect uv{static_cast<float>(particle.picture) * share, 0, share, 1};
    // Centered on the origin, so that the transform below turns and scales the picture about its
    // middle before moving it.
    Quad quad = Quad::of({-size.center(), size}, uv, premultiplied(color));
    const Transform placement = Transform::of(center, particle.rotation + particle.spin * age, {scale, scale});
    for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        corner->position = placement.apply(corner->position);
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_)
        return;
    quads_.clear();
    for (const Particle& particle : particles_)
        quads_.push_back(quadOf(particle));
    renderer.drawQuads(quads_, {texture_.get(), settings_.additive ? BlendMode::ADDITIVE : BlendMode::NORMAL}, toWorld);
}

} // namespace engine

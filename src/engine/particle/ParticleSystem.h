#pragma once

#include "engine/base/Random.h"
#include "engine/particle/ParticleSettings.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// An endless stream of particles from a file, in the node's own space, drawn in one call. It enters the scene in full
/// flow, with the settings it has by then. Its random numbers are its own, so it never disturbs the game's.
/// A missing or damaged file is reported and gives a system that shows nothing.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }
    ParticleSystem();
    ~ParticleSystem() override;
    bool init(std::string_view file);

    // Overrides of the file's settings, for the particles still to come.

    void setLife(float seconds) { settings_.life.mean = seconds; }
    void setLifeVariance(float seconds) { settings_.life.variance = seconds; }
    void setPositionVariance(Vec2 variance) { settings_.spread = variance; }
    void setEmissionRate(float perSecond) { settings_.rate = perSecond; }
    void setTotalParticles(int count) { settings_.count = std::clamp(count, 0, ParticleSettings::MAX_COUNT); }

    [[nodiscard]] const ParticleSettings& settings() const { return settings_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

    void update(float dt) override;

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Only the age changes: everything else follows from it when the particle is drawn, so a step costs next to
    /// nothing.
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 start;
        Vec2 velocity;
        float swayPhase = 0;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        ColorF color;
        int picture = 0;
    };

    [[nodiscard]] float emissionRate() const;
    [[nodiscard]] bool isFull() const { return particleCount() >= settings_.count; }
    float pick(ParticleSettings::Varying value) { return value.mean + value.variance * random_.signedUnit(); }
    Particle& emit();
    [[nodiscard]] Quad quadOf(const Particle& particle) const;

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    Random random_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    /// The part of a particle that is due but not yet emitted.
    float due_ = 0;
};

} // namespace engine

#pragma once

#include "effects/strips/TexturedStrip.h"

namespace vq {

/// A strip with a glowing cap at each end. Its texture stands upright, half its height spanning the whole length.
/// It does not fade.
class Laser : public TexturedStrip {
public:
    static Laser* create(float angle, float length, float width, engine::Texture* texture, engine::Color3 capColor) {
        return engine::make<Laser>(angle, length, width, texture, capColor);
    }
    static Laser* create(float angle, float length, float width, std::string_view file, engine::Color3 capColor) {
        return create(angle, length, width, engine::Texture::load(file), capColor);
    }
    bool init(float radians, float points, float thickness, engine::Texture* texture, engine::Color3 capColor);

    void update(float dt) override;
    void setOpacity(std::uint8_t /*opacity*/) override {}

protected:
    [[nodiscard]] engine::Vec2 uvAt(float along, float across) const override { return {across, scroll + along / 2}; }

private:
    /// A white core above the beam and a tinted glow beneath it.
    struct Cap {
        engine::Node* up = nullptr;
        engine::Node* down = nullptr;
    };

    Cap addCap(engine::Color3 color);

    Cap startCap_;
    Cap endCap_;
};

} // namespace vq

#pragma once

#include "effects/strips/TexturedStrip.h"

namespace vq {

/// The beam from a repair station to a robot.
class Electricity : public TexturedStrip {
public:
    /// `beamKind` is the station's team.
    static Electricity* create(float angle, float length, int beamKind) {
        return engine::make<Electricity>(angle, length, beamKind);
    }

    bool init(float radians, float points, int beamKind) {
        const char* file = beamKind == 1 ? "effects/energy_ray_1.png" : "effects/energy_ray_2.png";
        initStrip(radians, points, loadRepeating(file), {.period = 32, .rate = 5});
        return true;
    }
};

} // namespace vq

/*
 * Ties each step's name and version to its planning function in one static table, so the returned
 * span never dangles.
 */
#include "bake/Steps.h"

namespace bake {

std::span<const Step> allSteps() {
    static constexpr Step STEPS[] = {
        {"audio", 2, planAudio},       {"copies", 1, planCopies}, {"fonts", 2, planFonts},
        {"layouts", 1, planLayouts},   {"meshes", 1, planMeshes}, {"particles", 1, planParticles},
        {"pictures", 1, planPictures}, {"site", 2, planSite},     {"skeletons", 1, planSkeletons},
    };
    return STEPS;
}

} // namespace bake

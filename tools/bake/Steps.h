#pragma once

/// The steps of the bake; each has its file in steps/.

#include "bake/Plan.h"

#include <span>

namespace bake {

void planAudio(Plan& plan);
void planCopies(Plan& plan);
void planFonts(Plan& plan);
void planParticles(Plan& plan);
void planLayouts(Plan& plan);
void planMeshes(Plan& plan);
void planPictures(Plan& plan);
void planSite(Plan& plan);
void planSkeletons(Plan& plan);

std::span<const Step> allSteps();

} // namespace bake

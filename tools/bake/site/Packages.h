#pragma once

#include "bake/Plan.h"

namespace bake {

/// Plans the level server's files in res/site/level: a package for each folder of content/site/levels, the list of
/// those that content/site/list.json names, and the notice.
void planLevelServer(Plan& plan);

} // namespace bake

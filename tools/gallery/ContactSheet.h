#pragma once

#include "support/Driver.h"

namespace vq::gallery {

/// Saves eight moments of each animation of a skeleton whose name holds `only`, on as many pages as it takes:
/// "name_1.png" and so on.
void saveContactSheets(const test::DriverOptions& options, const std::string& stem, std::string_view only,
                       const std::string& outFolder);

} // namespace vq::gallery

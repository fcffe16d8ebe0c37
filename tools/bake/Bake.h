#pragma once

#include "bake/Plan.h"

#include <span>

namespace bake {

struct BakeResult {
    int jobsRun = 0;
    int jobsKept = 0;
    /// One "file: reason" for each failure; the bake has succeeded when there is none.
    std::vector<std::string> errors;
};

/// Brings the folder `res` up to date with `content`. After a success it holds what the steps make and nothing else.
/// A failure does not stop the other jobs, and what they made is not made again next time.
BakeResult bakeAll(const Path& content, const Path& res, std::span<const Step> steps);

} // namespace bake

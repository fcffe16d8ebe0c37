/*
 * Runs all baking steps from a content folder into a resource folder, prints the errors and turns
 * them into the exit code.
 */
#include "bake/Bake.h"
#include "bake/Steps.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: bake CONTENT_FOLDER RES_FOLDER\n");
        return EXIT_FAILURE;
    }
    const bake::BakeResult result = bake::bakeAll(argv[1], argv[2], bake::allSteps());
    for (const std::string& error : result.errors)
        fmt::print(stderr, "{}\n", error);
    if (!result.errors.empty())
        return EXIT_FAILURE;
    // Says nothing when every job was kept.
    if (result.jobsRun > 0)
        fmt::print("-- Baked {} of {} jobs\n", result.jobsRun, result.jobsRun + result.jobsKept);
    return EXIT_SUCCESS;
}

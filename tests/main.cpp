/*
 * Runs the tests and adds a failure for each problem the game reports meanwhile.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const engine::Connection failOnProblems = vq::test::EVENT_PROBLEM_IGNORED.listen(
        [](std::string_view problem) { ADD_FAILURE() << "The game reported: " << problem; });
    return RUN_ALL_TESTS();
}

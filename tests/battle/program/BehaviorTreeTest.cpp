/*
 * Runs small behaviour trees tick by tick and compares a written log of which children ran and
 * what the root answered. Scripted leaves append their names to a string passed as the agent, and
 * run() adds the result of each tick, so one expected string fixes order, resumption and status
 * together. The last test covers the float comparisons.
 */
#include "battle/program/tree/AlmostEqual.h"
#include "battle/program/tree/Composites.h"
#include "battle/program/tree/Decorators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vq::BehaviorTree {
namespace {

// The place of a letter is the value of its status, 0 for S, 1 for F and 2 for R; both the cast in
// execute() and the lookup in run() depend on that order.
constexpr std::string_view STATUS_LETTERS = "SFR";

/// Answers with the letters of its script in turn, the last one for ever, and writes its name to the agent, a string.
class Scripted final : public BehaviorTreeNode {
public:
    Scripted(char name, std::string script) : name_(name), script_(std::move(script)) {}

    BEHAVIOR_STATUS execute(void* log) override {
        *static_cast<std::string*>(log) += name_;
        // The script must not be empty, or size() - 1 would wrap round to a huge index.
        return static_cast<BEHAVIOR_STATUS>(STATUS_LETTERS.find(script_[std::min(runs_++, script_.size() - 1)]));
    }
    // Does nothing, so a script goes on where it was when a parent starts its children afresh.
    void init(void* /*log*/) override {}

private:
    char name_;
    std::string script_;
    std::size_t runs_ = 0;
};

template <class Node, class... Args>
NodePtr tree(const std::vector<std::string>& scripts, Args... args) {
    auto node = std::make_unique<Node>(args...);
    char name = 'a';
    for (const std::string& script : scripts)
        node->addChild(std::make_unique<Scripted>(name++, script));
    return node;
}

/// For each tick, the children that ran and then the result: "abF aS".
std::string run(BehaviorTreeNode& root, int ticks) {
    std::string log;
    for (int tick = 0; tick < ticks; ++tick) {
        const BEHAVIOR_STATUS status = root.execute(&log);
        log += {STATUS_LETTERS[status], ' '};
    }
    // Drops the last space; at least one tick is needed, since the string must not be empty here.
    log.pop_back();
    return log;
}

TEST(BehaviorTree, EachNodeRunsItsChildrenInItsOwnWay) {
    // The sequence and the priority node go back to the running child, as in "abR bcS", while the
    // selector starts from the first again. Under FAIL_ON_ALL a parallel node runs a child twice
    // in the tick in which it first fails, hence "aabR". A failure does not clear the repeat
    // count: ticks 1, 3 and 4 make up the three successes. A running tick does not use up the
    // count limit.
    const std::pair<NodePtr, std::string> cases[] = {
        {tree<DumbNode>({"F", "S", "R"}), "abcS abcS"},
        {tree<SequentialNode>({"S", "F", "S"}), "abF abF"},
        {tree<SequentialNode>({"S", "RS", "S"}), "abR bcS abcS"},
        {tree<SelectorNode>({"F", "RSF", "F"}), "abR abS abcF"},
        {tree<PriorityNode>({"F", "RFS", "F"}), "abR bcF abS"},
        {tree<ParallelNode>({"S", "RS"}, FAIL_ON_ONE, SUCCEED_ON_ALL), "abR bS abS"},
        {tree<ParallelNode>({"RF", "R"}, FAIL_ON_ONE, SUCCEED_ON_ONE), "abR aF"},
        {tree<ParallelNode>({"F", "RS"}, FAIL_ON_ALL, SUCCEED_ON_ONE), "aabR abS"},
        {tree<ParallelNode>({"F", "RF"}, FAIL_ON_ALL, SUCCEED_ON_ALL), "aabR abbF"},
        {tree<RepeatNode>({"SFS"}, 3), "aR aF aR aS aR"},
        {tree<RepeatNode>({"S"}, RepeatNode::FOREVER), "aR aR aR"},
        {tree<CountLimitNode>({"RSF"}, 2, false), "aR aS aF F F"},
        {tree<DumbNode>({}), "S"},
        {tree<SequentialNode>({}), "S"},
        {tree<SelectorNode>({}), "S"},
        {tree<PriorityNode>({}), "S"},
        {tree<RepeatNode>({}, 2), "S"},
        {tree<CountLimitNode>({}, 1, false), "S F"},
    };
    // The expected text has one space between ticks, so their number is the spaces plus one.
    for (const auto& [root, expected] : cases)
        EXPECT_EQ(run(*root, static_cast<int>(std::ranges::count(expected, ' ')) + 1), expected);
}

TEST(BehaviorTree, DumbNodeStartsAllBelowItAfreshInEveryTick) {
    const auto underDumbNode = [](NodePtr child) {
        DumbNode root;
        root.addChild(std::move(child));
        return run(root, 2);
    };
    // Had the sequence resumed at its running child, the second tick would read "bS".
    EXPECT_EQ(underDumbNode(tree<SequentialNode>({"S", "R"})), "abS abS");
    EXPECT_EQ(underDumbNode(tree<CountLimitNode>({"S"}, 1, true)), "aS aS");
    // The last argument decides whether starting afresh restores the limit. Here it does not, so
    // the child is skipped in the second tick, and the root still answers S.
    EXPECT_EQ(underDumbNode(tree<CountLimitNode>({"S"}, 1, false)), "aS S");
}

TEST(BehaviorTree, ProbabilityNodePicksByWeightAndKeepsToARunningChild) {
    ProbabilityNode node;
    node.addChild(std::make_unique<Scripted>('a', "S"));
    node.addChild(std::make_unique<Scripted>('b', "S"), 3);
    // The generator starts from the clock; the margin is eleven standard deviations.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(run(node, 4000), 'b')), 3000, 300);

    // Both children run for ever, so whichever is picked first must be named in all 40 ticks.
    const std::string log = run(*tree<ProbabilityNode>({"R", "R"}), 40);
    EXPECT_EQ(std::ranges::count(log, log.front()), 40);
}

TEST(BehaviorTree, MisbuiltNodesThrow) {
    EXPECT_THROW(tree<CountLimitNode>({"S", "S"}, 1, false), std::runtime_error);
    // Without children there is nothing to pick from, and execute() throws instead of answering S
    // as other empty nodes do.
    EXPECT_THROW(ProbabilityNode().execute(nullptr), std::runtime_error);
}

TEST(BehaviorTree, FloatsCompareByUnitsInTheLastPlace) {
    using Limits = std::numeric_limits<float>;
    const float twoAboveOne = 1 + 2 * Limits::epsilon();
    for (const auto almostEqual : {AlmostEqualUlps, AlmostEqual2sComplement, AlmostEqualUlpsFinal}) {
        EXPECT_TRUE(almostEqual(1, twoAboveOne, 2));
        EXPECT_FALSE(almostEqual(1, twoAboveOne, 1));
        EXPECT_TRUE(almostEqual(0.0f, -0.0f, 0));
        EXPECT_FALSE(almostEqual(Limits::max(), Limits::lowest(), 1000));
    }
    // The smallest positive and negative floats are two steps apart through zero. The first
    // function counts across it, while the second refuses differing signs unless the values are
    // equal.
    EXPECT_TRUE(AlmostEqual2sComplement(Limits::denorm_min(), -Limits::denorm_min(), 2));
    EXPECT_FALSE(AlmostEqualUlpsFinal(Limits::denorm_min(), -Limits::denorm_min(), 2));
    // Infinity is the very next bit pattern after the largest float, so a bare count of steps
    // would call them close.
    EXPECT_FALSE(AlmostEqualUlpsFinal(Limits::max(), Limits::infinity(), 1000));
    EXPECT_FALSE(AlmostEqualUlpsFinal(Limits::quiet_NaN(), Limits::quiet_NaN(), 1000));
}

} // namespace
} // namespace vq::BehaviorTree

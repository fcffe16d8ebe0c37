#pragma once

/// A level's idea as a rule on the programs of the player's robots: a set of programs that uses the idea obeys it.

#include "battle/program/ProgramDocument.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class JsonView;
}

namespace vq::search {

/// The programs of the player's robots, by robot index.
using Team = std::map<int, ProgramDocument>;

class IdeaRule {
public:
    /// Throws `std::invalid_argument`, saying what is wrong, for a rule outside the vocabulary.
    static IdeaRule parse(engine::JsonView rule);

    [[nodiscard]] bool holds(const Team& team) const;

    /// A part of a rule.
    class Node {
    public:
        virtual ~Node() = default;
        [[nodiscard]] virtual bool holds(const Team& team) const = 0;
    };

private:
    explicit IdeaRule(std::unique_ptr<const Node> root) : root_(std::move(root)) {}

    std::shared_ptr<const Node> root_;
};

/// What `solution/idea.json` says.
struct LevelIdea {
    std::string idea;
    IdeaRule rule;
    /// When false, programs that break the rule are shown but fail nothing.
    bool enforced = true;
};

/// The idea of the level in `levelFolder`; nothing when it states none. Throws `std::invalid_argument` for a file
/// that is not a valid idea.
std::optional<LevelIdea> readIdea(const std::string& levelFolder);

} // namespace vq::search

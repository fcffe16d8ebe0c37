#pragma once

#include "engine/base/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The variables in force at one place of a drawing, and what "{...}" means there.
/// Mistakes throw `std::runtime_error`.
class Scope {
public:
    struct Variable {
        std::string name;
        std::string value;
        /// Whether it gives the pictures under it the class "name-value".
        bool isVariant = false;
    };

    /// Forgets, when it ends, the variables set during its life.
    class Block {
    public:
        explicit Block(Scope& scope) : scope_(scope), size_(scope.variables_.size()) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { scope_.variables_.resize(size_); }

    private:
        Scope& scope_;
        std::size_t size_;
    };

    /// Hides an earlier variable of that name. Setting "seed" restarts the random numbers.
    void set(Variable variable);
    /// Null when there is none.
    [[nodiscard]] const std::string* find(std::string_view name) const;
    /// Oldest first.
    [[nodiscard]] const std::vector<Variable>& variables() const { return variables_; }

    /// `text` with each "{...}" replaced by its value.
    std::string substitute(std::string_view text);

    engine::Random& random() { return random_; }

private:
    std::vector<Variable> variables_;
    engine::Random random_;
};

} // namespace bake

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq::bench {

/// A measurement that needs a process of its own, because what ran before would spoil it: the launch, or the memory in
/// use. Define one at namespace scope; `run` starts this program again as `bench --probe NAME`.
class Probe {
public:
    static constexpr std::string_view OPTION = "--probe";

    using Figures = std::vector<double>;

    Probe(std::string name, std::function<Figures()> measure);

    /// None when the other process fails.
    [[nodiscard]] std::optional<Figures> run() const;

    /// The other process's whole work; gives its exit code.
    static int serve(std::string_view name);

private:
    std::string name_;
};

} // namespace vq::bench

#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vq {

/// A waypoint path while it is being edited. As a chip's data it is its letters, and then `LOOP_MARKER` if it loops.
struct Route {
    static constexpr char LOOP_MARKER = '&';

    /// From one waypoint straight to the next.
    struct Leg {
        char from = 0;
        char to = 0;

        [[nodiscard]] Leg twin() const { return {to, from}; }
        auto operator<=>(const Leg&) const = default;
    };

    /// In visiting order.
    std::string letters;
    bool loops = false;

    /// A loop marker ends the reading, wherever it stands.
    static Route parse(std::string_view data) {
        const std::size_t marker = data.find(LOOP_MARKER);
        return {std::string(data.substr(0, marker)), marker != std::string_view::npos};
    }

    [[nodiscard]] std::string data() const { return loops ? letters + LOOP_MARKER : letters; }

    /// Appends the letter, or takes it back when it is the last one.
    void toggle(char letter) {
        if (letters.ends_with(letter))
            letters.pop_back();
        else
            letters += letter;
    }

    /// Each way that is walked, once; the way back to the start is one of them when the route loops.
    [[nodiscard]] std::set<Leg> legs() const {
        const std::string stops = loops ? letters + letters.substr(0, 1) : letters;
        std::set<Leg> found;
        for (std::size_t i = 1; i < stops.size(); ++i)
            if (stops[i - 1] != stops[i])
                found.insert({stops[i - 1], stops[i]});
        return found;
    }
};

} // namespace vq

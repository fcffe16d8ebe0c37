/*
 * Runs a named measurement in a fresh process of this same program and reads its figures through a
 * pipe. Constructing a probe registers it in both processes, so the child can look it up by name
 * and print one figure per line.
 */
#include "Probe.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace vq::bench {
namespace {

auto& probes() {
    // Local, so that it exists before the first probe registers, whichever source file that is in.
    static std::map<std::string, std::function<Probe::Figures()>, std::less<>> byName;
    return byName;
}

} // namespace

Probe::Probe(std::string name, std::function<Figures()> measure) : name_(std::move(name)) {
    probes().emplace(name_, std::move(measure));
}

std::optional<Probe::Figures> Probe::run() const {
    // The process number is filled in here because /proc/self would mean the shell.
    std::FILE* output = popen(fmt::format("exec /proc/{}/exe {} {}", getpid(), OPTION, name_).c_str(), "r");
    if (!output)
        return std::nullopt;
    Figures figures;
    for (double figure = 0; std::fscanf(output, "%lf", &figure) == 1;)
        figures.push_back(figure);
    // Figures already read are dropped if the child fails.
    return pclose(output) == 0 ? std::optional(figures) : std::nullopt;
}

int Probe::serve(std::string_view name) {
    const auto probe = probes().find(name);
    if (probe == probes().end())
        return EXIT_FAILURE;
    for (const double figure : probe->second())
        fmt::print("{}\n", figure);
    return EXIT_SUCCESS;
}

} // namespace vq::bench

/*
 * Reports a widget that a layout lacks, with the root's name to find it by when it has one.
 */
#include "core/scene/NodeLookup.h"

#include "engine/base/Report.h"

namespace vq {

void reportMissingWidget(const engine::Node* root, std::string_view name) {
    const std::string place = root->name().empty() ? "its layout" : '"' + root->name() + '"';
    engine::reportProblem(name, "no widget of this name and class in " + place);
}

} // namespace vq

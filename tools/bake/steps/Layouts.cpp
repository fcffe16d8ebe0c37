// Layouts: writes out the styles of content/layouts/**/X.json, checks the result, and saves it as X.csb.

#include "bake/Steps.h"
#include "engine/widget/LayoutFormat.h"

#include <fmt/format.h>

using namespace engine;

namespace bake {
namespace {

constexpr std::string_view SHARED_STYLES = "_styles.json";
// Counts nested children as well as styles within styles, since both pass the same depth on.
constexpr int MAX_STYLE_DEPTH = 64;

/// Turns nodes that name styles into nodes that stand alone. A file's own styles hide the shared ones.
class StyleExpander {
public:
    StyleExpander(JsonView own, JsonView shared) : own_(own), shared_(shared) {}

    // Gathers layers from the weakest to the strongest: the type's style, then the named styles in
    // order, each after those that it names itself, then the node. A later layer replaces a key of
    // an earlier one.
    void expand(JsonView node, JsonEditor out, int depth = 0) const {
        // The type may come from a style, and the type's own style lies beneath all others.
        std::vector<JsonView> layers;
        collectLayers(node, layers, depth);
        std::string type = layoutTypeOf({});
        for (const JsonView layer : layers)
            type = layer["type"].asString(type);
        // Added last but at the front, since the type is known only when the other layers have
        // been gathered.
        layers.insert(layers.begin(), findStyle(type));

        out.setEmptyObject();
        for (const JsonView layer : layers)
            overlay(layer, out, depth);
    }

private:
    // A file's own style replaces the shared one of that name whole; the two are not merged.
    [[nodiscard]] JsonView findStyle(std::string_view name) const {
        return own_[name].exists() ? own_[name] : shared_[name];
    }

    void collectLayers(JsonView node, std::vector<JsonView>& layers, int depth) const {
        if (depth > MAX_STYLE_DEPTH)
            throw std::runtime_error("a style contains itself");
        if (!node.isObject())
            throw std::runtime_error(fmt::format("{} must be an object", node.text()));
        const JsonView names = node["style"];
        // `style` may be a list, a single name or absent. A single name is wrapped in a list of
        // one.
        for (const JsonView name : names.isArray() || !names.exists() ? names.items() : std::vector{names}) {
            const JsonView style = findStyle(name.asString());
            if (!style.exists())
                throw std::runtime_error(fmt::format("there is no style {}", name.text()));
            collectLayers(style, layers, depth + 1);
        }
        layers.push_back(node);
    }

    void overlay(JsonView layer, JsonEditor out, int depth) const {
        for (const auto& [key, value] : layer.members()) {
            // Children add up where other keys replace: those of a style come before the node's
            // own, and each is expanded by itself.
            if (key == "children" && value.isArray()) {
                for (const JsonView child : value.items())
                    expand(child, out.member(key).append(), depth + 1);
            } else if (key != "style" && key != "styles") {
                out.set(key, value);
            }
        }
    }

    JsonView own_;
    JsonView shared_;
};

std::string bakeLayout(const Path& source, const Path& sharedStyles) {
    // The expander only holds views into these two, so both must stay alive until it is done.
    const Json layout = readJson(source);
    const Json shared = readJson(sharedStyles);
    Json baked;
    StyleExpander(layout["styles"], shared.root()).expand(layout.root(), baked.edit());
    if (const std::string fault = findLayoutFault(baked.root()); !fault.empty())
        throw BakeError(source, fault);
    return baked.text();
}

} // namespace

void planLayouts(Plan& plan) {
    const Path folder = plan.content() / "layouts";
    const Path styles = folder / SHARED_STYLES;
    for (const Path& source : filesBelow(folder, ".json")) {
        // The shared styles are no layout, but they are an input of each job below, so a change to
        // them bakes all layouts again.
        if (source == styles)
            continue;
        const Path name = source.lexically_relative(folder).replace_extension(".csb");
        plan.add({source, Fingerprint().addFile(source).addFile(styles),
                  [=](Output& output) { output.write(name, bakeLayout(source, styles)); }});
    }
}

} // namespace bake

/*
 * Takes an SVG drawing apart into a tree of parts and a stack of trimmed bitmaps. The Cutter's
 * constructor walks the document once and records the parts, the layers and the shapes of each
 * layer without drawing anything. cut then moves the shapes out of the document and, layer by
 * layer, puts back those of one layer, rasterizes the drawing and removes them. shapes_ and
 * figure_.layers run side by side with the same indexes, so beginLayer extends both.
 */
#include "bake/skeleton/Figure.h"

#include "engine/base/Transform.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <iterator>
#include <sstream>
#include <utility>

namespace bake {
namespace {

using engine::Transform;
using engine::Vec2;

constexpr int DENSITY = 2;

std::vector<float> numbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<float>(stream), {}};
}

Transform transformStep(std::string_view kind, std::vector<float> values) {
    const std::size_t given = values.size();
    // Missing values become zero, so "translate(5)" moves by 5 and 0, and "rotate(90)" turns about
    // the origin. The count is taken beforehand because "scale(2)" must scale both axes by 2, not
    // the second by 0.
    values.resize(6);
    const Vec2 first{values[0], values[1]};
    if (kind == "translate")
        return Transform::of(first);
    if (kind == "scale")
        return Transform::of({}, 0, {first.x, given > 1 ? first.y : first.x});
    if (kind == "matrix")
        return {first, {values[2], values[3]}, {values[4], values[5]}};
    if (kind == "rotate") {
        const Vec2 center{values[1], values[2]};
        // Moves the centre to the origin, turns, and moves back. The minus converts between SVG's
        // sense of turning and that of Transform::of.
        return Transform::of(center, -values[0]) * Transform::of(-center);
    }
    throw std::runtime_error(fmt::format("a part cannot lie inside the transform \"{}\"; use a matrix", kind));
}

/// From the element's own coordinates to the drawing's.
Transform transformOf(pugi::xml_node element) {
    if (!element)
        return {};
    // Outer transforms stand on the left, as do earlier steps of a list, so the innermost step
    // reaches a point first. The recursion ends at the document's null parent.
    Transform transform = transformOf(element.parent());
    std::istringstream steps(element.attribute("transform").value());
    std::string kind;
    std::string values;
    while (std::getline(steps >> std::ws, kind, '(') && std::getline(steps, values, ')'))
        transform = transform * transformStep(kind, numbersIn(values));
    return transform;
}

// In pugixml, empty() on an attribute means that it is absent. An element with a blank pivot is
// therefore still a part, and addPart refuses it for lacking two numbers.
bool isPart(pugi::xml_node element) {
    return !element.attribute("pivot").empty();
}

// Definitions stay in the document, where the shapes of each layer can refer to them.
bool isDrawn(pugi::xml_node node) {
    static constexpr std::string_view DEFINITIONS[]{"defs", "style",  "linearGradient", "radialGradient", "clipPath",
                                                    "mask", "filter", "pattern",        "symbol",         "marker"};
    return node.type() == pugi::node_element && std::ranges::count(DEFINITIONS, node.name()) == 0;
}

/// Cuts `layer` down to whole points, with a clear one all round so that a turned edge stays smooth.
void trim(Figure::Layer& layer) {
    const Bitmap full = std::exchange(layer.bitmap, Bitmap(0, 0));
    int left = full.width;
    int right = -1;
    int top = full.height;
    int bottom = -1;
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x)
            if (full.at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // Without ink the bitmap stays 0 by 0, but the layer keeps its place in the list.
    if (right < 0)
        return;

    // With ink in pixel columns 10 to 15, the whole points are 5 to 7 and firstX is 4. The new
    // bitmap is (7 + 2 - 4) * 2 = 10 pixels wide, with two clear columns on either side. topLeft
    // moves by the same 4 points, which keeps the ink where it was.
    const int firstX = left / DENSITY - 1;
    const int firstY = top / DENSITY - 1;
    layer.topLeft += {float(firstX), float(firstY)};
    layer.bitmap = Bitmap((right / DENSITY + 2 - firstX) * DENSITY, (bottom / DENSITY + 2 - firstY) * DENSITY);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            layer.bitmap.at(x - firstX * DENSITY, y - firstY * DENSITY) = full.at(x, y);
}

class Cutter {
public:
    explicit Cutter(const Picture& picture) : picture_(picture) {
        // Whitespace between tags is kept because it can show in SVG text.
        document_.load_string(picture.svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
        figure_.parts.push_back({"root", engine::Bone::NO_PARENT, {}, {}});
        beginLayer({});
        walkChildren(document_.document_element(), {});
    }

    Figure cut() {
        // Shapes leave the drawing, so that each layer is parsed and drawn with only its own.
        pugi::xml_node store = document_.append_child("store");
        // The store stands beside the svg element, so printing the document element leaves it out.
        for (const std::vector<Shape>& shapes : shapes_)
            for (const Shape& shape : shapes)
                store.append_move(shape.element);
        for (std::size_t layer = 0; layer < shapes_.size(); ++layer)
            if (!shapes_[layer].empty())
                draw(layer);
        // The result is moved out, so cut can be called only once.
        return std::move(figure_);
    }

private:
    struct Owner {
        std::size_t part = 0;
        bool additive = false;
    };

    struct Shape {
        pugi::xml_node element;
        pugi::xml_node group;
    };

    void beginLayer(Owner owner) {
        figure_.layers.push_back({owner.part, owner.additive, {-picture_.originX, -picture_.originY}, {0, 0}});
        shapes_.emplace_back();
    }

    void walkChildren(pugi::xml_node group, Owner owner) {
        for (const pugi::xml_node child : group.children()) {
            if (!isDrawn(child))
                continue;
            if (!isPart(child)) {
                walk(child, owner);
                continue;
            }
            const Owner part{addPart(child, owner.part),
                             owner.additive || child.attribute("blend").value() == std::string_view("add")};
            beginLayer(part);
            walk(child, part);
            // What follows the part belongs to the owner again but must be painted above the part.
            // A body with an arm in the middle gives three layers: body, arm, body. The last is
            // begun even if nothing follows.
            beginLayer(owner);
        }
    }

    void walk(pugi::xml_node element, Owner owner) {
        // find_node searches below the element. With no part in there, the element and its content
        // are one shape; otherwise it stays in place as a group and its children are sorted one by
        // one.
        if (element.find_node(isPart))
            walkChildren(element, owner);
        else
            shapes_.back().push_back({element, element.parent()});
    }

    [[nodiscard]] int indexOf(std::string_view name) const {
        const auto found = std::ranges::find(figure_.parts, name, &Figure::Part::name);
        return found == figure_.parts.end() ? -1 : int(found - figure_.parts.begin());
    }

    /// Opacity and display move from the element to the part's rest pose, so that its picture is whole.
    std::size_t addPart(pugi::xml_node element, std::size_t enclosing) {
        Figure::Part part{element.attribute("id").value(), int(enclosing), {}, {}};
        if (part.name.empty() || indexOf(part.name) >= 0)
            throw BakeError(picture_.source, fmt::format("the part \"{}\" needs an id of its own", part.name));
        if (const pugi::xml_attribute parent = element.attribute("parent")) {
            // The new part is not in the list yet, so a parent can only be an earlier one, and its
            // index is lower than the child's.
            part.parent = indexOf(parent.value());
            if (part.parent < 0)
                throw BakeError(picture_.source, fmt::format("the parent \"{}\" must begin before the part \"{}\"",
                                                             parent.value(), part.name));
        }
        const std::vector<float> pivot = numbersIn(element.attribute("pivot").value());
        if (pivot.size() != 2)
            throw BakeError(picture_.source, fmt::format("the pivot of \"{}\" must be two numbers", part.name));
        part.pivot = transformOf(element).apply({pivot[0], pivot[1]});
        part.rest[engine::Channel::ALPHA] = element.attribute("opacity").as_float(1);
        part.rest[engine::Channel::VISIBLE] = element.attribute("display").value() == std::string_view("none") ? 0 : 1;
        element.remove_attribute("opacity");
        element.remove_attribute("display");
        figure_.parts.push_back(std::move(part));
        return figure_.parts.size() - 1;
    }

    void draw(std::size_t layer) {
        // Back under its own group, a shape gets that group's transform and style again.
        for (Shape& shape : shapes_[layer])
            shape.group.append_move(shape.element);
        std::ostringstream svg;
        document_.document_element().print(svg, "", pugi::format_raw);
        picture_.svg = svg.str();
        figure_.layers[layer].bitmap = rasterize(picture_, DENSITY);
        trim(figure_.layers[layer]);
        for (Shape& shape : shapes_[layer])
            shape.group.remove_child(shape.element);
    }

    Picture picture_;
    pugi::xml_document document_;
    Figure figure_;
    /// For each layer, its elements.
    std::vector<std::vector<Shape>> shapes_;
};

} // namespace

Figure cutFigure(const Picture& picture) {
    return Cutter(picture).cut();
}

} // namespace bake

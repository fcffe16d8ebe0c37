/*
 * Turns a JSON tree into widgets. The whole file is checked before the first node is built, so the
 * builder reads values without reporting wrong ones. Each node is configured by the real class of
 * its widget, then placed, and then its children are created and built in the same way, depth
 * first. Lengths relative to a parent are only stored on the way and take effect when the finished
 * root is laid out. The class table is shared by the builder and by registration.
 */
#include "engine/widget/Layout.h"

#include "engine/base/ColorText.h"
#include "engine/base/Report.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LayoutFormat.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TextField.h"

#include <map>

namespace engine {

namespace {

// One plain function for each class, so that the table can hold them all as pointers of a single
// type.
template <class T>
Widget* createInstance() {
    return make<T>();
}

auto& widgetClasses() {
    // Built at the first call, so a registration made while other statics are being set up still
    // finds the table ready. `std::less<>` lets a `string_view` be looked up without making a
    // string of it.
    static std::map<std::string, Widget* (*)(), std::less<>> classes{
        {"Panel", createInstance<Panel>},         {"ScrollView", createInstance<ScrollView>},
        {"ListView", createInstance<ListView>},   {"Button", createInstance<Button>},
        {"CheckBox", createInstance<CheckBox>},   {"Slider", createInstance<Slider>},
        {"ImageView", createInstance<ImageView>}, {"Text", createInstance<Text>},
        {"TextField", createInstance<TextField>},
    };
    return classes;
}

// The fallback holds for each axis by itself.
Vec2 pairOf(JsonView value, Vec2 fallback = {}) {
    return {value.at(0).asFloat(fallback.x), value.at(1).asFloat(fallback.y)};
}

std::optional<Color4> colorOf(JsonView value) {
    return parseColor(value.asString());
}

// Four insets switch slicing on by themselves. A bare `true` does so without giving insets, which
// leaves the widget to its default thirds.
bool isSliced(JsonView node) {
    return node["slice"].isArray() || node["slice"].asBool();
}

Rect capInsetsOf(JsonView node) {
    const JsonView slice = node["slice"];
    return {slice.at(0).asFloat(), slice.at(1).asFloat(), slice.at(2).asFloat(), slice.at(3).asFloat()};
}

/// The place of a word in a row of three: `first`, "center", `last`.
template <class Enum>
Enum alignmentOf(JsonView value, std::string_view last) {
    const std::string word = value.asString();
    // The cast relies on the enum counting first, centre, last from 0. With `last` as "right",
    // "right" gives 2, "center" 1, and "left" or a missing word 0.
    return static_cast<Enum>(word == last ? 2 : word == "center" ? 1 : 0);
}

/// Turns the nodes of one checked file into widgets.
class LayoutBuilder {
public:
    LayoutBuilder(std::string_view path, std::string_view language) : path_(path), language_(language) {}

    // Each `configureAs` does nothing unless the widget is of that class or derives from it, so a
    // ListView gets the ScrollView's settings and then its own. The settings common to all widgets
    // and the placing come after those of the class, so a size in the file is set once the
    // pictures are loaded.
    void build(Widget& widget, JsonView node) const {
        configureAs<Panel>(widget, node);
        configureAs<ScrollView>(widget, node);
        configureAs<ListView>(widget, node);
        configureAs<Button>(widget, node);
        configureAs<CheckBox>(widget, node);
        configureAs<Slider>(widget, node);
        configureAs<ImageView>(widget, node);
        configureAs<Text>(widget, node);
        configureAs<TextField>(widget, node);
        configure(widget, node);
        place(widget, node);
        for (const JsonView childNode : node["children"].items()) {
            Widget* child = instantiate(childNode);
            // The child gets its whole subtree before it joins its parent.
            build(*child, childNode);
            widget.addChild(child, childNode["z"].asInt());
        }
    }

private:
    [[nodiscard]] Widget* instantiate(JsonView node) const {
        const std::string type = layoutTypeOf(node);
        // The file's check goes by "type", but configuring goes by the instance's class. A
        // registered class therefore gets the properties of its type only if it derives from that
        // type's class.
        const std::string name = node["class"].asString(type);
        if (const auto found = widgetClasses().find(name); found != widgetClasses().end())
            return found->second();
        reportProblem(path_, "no widget class is registered as " + name);
        // `at` finds the type: the check admits only the nine built-in names, and registering adds
        // or replaces entries but removes none. An unknown class on a Button node thus still gives
        // a plain Button.
        return widgetClasses().at(type)();
    }

    /// A language without a text of its own gets the first.
    [[nodiscard]] std::string localized(JsonView value) const {
        if (!value.isObject())
            return value.asString();
        // `front` is evaluated even when the language is found, and needs a member; the check of
        // captions ensures one by refusing an empty object. With texts for "en" and "de", in that
        // order, "fr" gets the "en" one.
        return value[language_].asString(value.members().front().value.asString());
    }

    template <class T>
    void configureAs(Widget& widget, JsonView node) const {
        // `T` picks the overload of `configure` at compile time; the cast decides only whether it
        // runs.
        if (auto* typed = dynamic_cast<T*>(&widget))
            configure(*typed, node);
    }

    // Numbers are applied at once as points, while texts are also kept as a placement for the
    // layout to resolve. For "at": ["50%-40", 10] the position is first (-40, 10); the placement
    // then holds {0.5, -40} for x and nothing for y.
    static void place(Widget& widget, JsonView node) {
        const auto points = [](JsonView value) { return parseLength(value).value_or(Length{}).points; };
        const auto relative = [](JsonView value) { return value.isString() ? parseLength(value) : std::nullopt; };
        const JsonView at = node["at"];
        const JsonView size = node["size"];
        widget.setPosition({points(at.at(0)), points(at.at(1))});
        // Without a size the widget keeps the one it has, which for the root is the visible size.
        // The lower bound matters for a text such as "100%-40", whose points alone are -40.
        if (size.exists())
            widget.setContentSize({std::max(0.0f, points(size.at(0))), std::max(0.0f, points(size.at(1)))});
        widget.setPlacement({relative(at.at(0)), relative(at.at(1)), relative(size.at(0)), relative(size.at(1))});
    }

    static void configure(Widget& widget, JsonView node) {
        widget.setName(node["name"].asString());
        widget.setAnchor(pairOf(node["anchor"], widget.anchor()));
        widget.setScale(node["scale"].asFloat(1));
        widget.setRotation(node["rotation"].asFloat());
        widget.setOpacity(toChannel(node["opacity"].asFloat(255)));
        // Only the colour of the tint counts; its alpha is dropped, as opacity has a key of its
        // own.
        widget.setColor(colorOf(node["tint"]).value_or(Color4{}).rgb());
        widget.setVisible(node["visible"].asBool(true));
        // The default is the widget's present state, not a fixed value: a CheckBox turns touch on
        // in its constructor and would stop answering taps if a missing key meant false. The
        // anchor is treated likewise.
        widget.setTouchEnabled(node["touch"].asBool(widget.isTouchEnabled()));
        widget.setEnabled(node["enabled"].asBool(true));
    }

    void configure(Panel& panel, JsonView node) const {
        if (const auto fill = colorOf(node["fill"]))
            panel.setBackgroundColor(*fill);
        if (const std::string image = localized(node["image"]); !image.empty())
            panel.setBackgroundImage(image, capInsetsOf(node));
        // Set only when the key is there, so that a panel class keeps its own default.
        if (node["clip"].exists())
            panel.setClipping(node["clip"].asBool());
    }

    static void configure(ScrollView& view, JsonView node) {
        if (node["horizontal"].asBool())
            view.setDirection(ScrollDirection::HORIZONTAL);
        if (const auto color = colorOf(node["bar"]))
            view.setScrollBar({.width = 2, .color = *color, .margin = 1, .autoHides = false});
        const Vec2 inner = pairOf(node["inner"]);
        view.setInnerSize({inner.x, inner.y});
    }

    static void configure(ListView& list, JsonView node) {
        list.setSpacing(node["spacing"].asFloat());
        // Maps the words onto the list's range from 0 to 1: "left" gives 0, "center" 1 / 2 = 0.5
        // and "right" 2 / 2 = 1.
        list.setItemAlignment(alignmentOf<float>(node["align"], "right") / 2);
    }

    void configure(Button& button, JsonView node) const {
        button.loadTextures(localized(node["image"]), localized(node["hover"]), localized(node["pressed"]),
                            localized(node["disabled"]));
        if (node["hover"].exists())
            button.trackPointer();
        button.setScale9Enabled(isSliced(node));
        button.setCapInsets(capInsetsOf(node));
        configure(*button.titleLabel(), node);
        // The label has just been configured directly. Going through the button's setter makes the
        // colour the one for looks that have none of their own.
        button.setTitleColor(button.titleColor());
        if (const auto color = colorOf(node["pressedColor"]))
            button.titleColorPressed = color->rgb();
        if (const auto color = colorOf(node["disabledColor"]))
            button.titleColorDisabled = color->rgb();
    }

    void configure(CheckBox& box, JsonView node) const {
        box.loadTextures(localized(node["image"]), localized(node["checked"]));
        box.setSelected(node["selected"].asBool());
    }

    void configure(Slider& slider, JsonView node) const {
        if (node["image"].exists())
            slider.loadBarTexture(localized(node["image"]));
        if (node["progress"].exists())
            slider.loadFillTexture(localized(node["progress"]));
        slider.loadBallTextures(localized(node["ball"]), localized(node["ballPressed"]));
        slider.setPercent(node["percent"].asInt());
    }

    void configure(ImageView& view, JsonView node) const {
        // `init` serves as a loader here: without an image it leaves the view as it is.
        view.init(localized(node["image"]));
        if (isSliced(node))
            view.setSliced(capInsetsOf(node));
        view.sprite()->setBlendMode(node["additive"].asBool() ? BlendMode::ADDITIVE : BlendMode::NORMAL);
        view.sprite()->setFlippedX(node["flipX"].asBool());
    }

    void configure(Text& text, JsonView node) const {
        Label& label = *text.label();
        configure(label, node);
        label.setAlignment(alignmentOf<TextAlign>(node["align"], "right"));
        label.setVerticalAlignment(alignmentOf<VerticalAlign>(node["valign"], "bottom"));
        label.setLineSpacing(node["spacing"].asFloat());
        if (const auto outline = colorOf(node["outline"]))
            label.setOutline(*outline, node["outlineWidth"].asFloat(2));
    }

    void configure(TextField& field, JsonView node) const {
        field.setPlaceholder(localized(node["placeholder"]));
        if (node["maxLength"].exists())
            field.setMaxLength(node["maxLength"].asInt());
    }

    // Shared by texts and button titles. A missing font size keeps the label's own, but a missing
    // colour sets the default one.
    void configure(Label& label, JsonView node) const {
        label.setText(localized(node["text"]));
        label.setFont(localized(node["font"]));
        label.setFontSize(node["fontSize"].asFloat(label.fontSize()));
        label.setTextColor(colorOf(node["color"]).value_or(Color4{}));
    }

    // Views of the caller's strings: a builder must not outlive the call that made it.
    std::string_view path_;
    std::string_view language_;
};

} // namespace

Panel* loadLayout(std::string_view path, std::string_view language) {
    Panel* root = Panel::create();
    // Done before the file is read, so that the empty panel returned for a faulty file has a size
    // too.
    root->setContentSize(visibleSize());
    const Json file = Json::load(path);
    // The tree is searched for faults only if the file could be read as JSON; otherwise the
    // reader's own error is reported.
    if (const std::string fault = file.isValid() ? findLayoutFault(file.root()) : file.error(); !fault.empty()) {
        reportProblem(path, fault);
        return root;
    }
    LayoutBuilder(path, language).build(*root, file.root());
    // Needs the complete tree, since relative lengths are measured against the parents.
    root->applyLayout();
    return root;
}

void registerWidgetClass(std::string_view name, Widget* (*createInstance)()) {
    // A name already in the table is replaced, even a built-in one: after registering "Button",
    // child nodes of that type without a "class" get the new class as well.
    widgetClasses().insert_or_assign(std::string(name), createInstance);
}

} // namespace engine

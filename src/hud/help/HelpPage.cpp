#include "hud/help/HelpPage.h"

#include "core/data/HelpTerm.h"
#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"

using namespace engine;

namespace vq {
namespace {

constexpr const char* FOLDER = "help/";
constexpr Vec2 TOP_CENTER{0.5f, 1};

constexpr int TITLE_FONT_SIZE = 24;
constexpr int BODY_FONT_SIZE = 22;
constexpr float TEXT_MARGINS = 30;
constexpr float BLOCK_GAP = 20;
constexpr float MAX_PADDING = 1000;
/// Points a second.
constexpr float CRAWL_SPEED = 15;

Node* createText(std::string_view markup, int fontSize, FontType sizeOffset, float pageWidth) {
    RichText* text = RichText::create(markup, {.font = fontOf(), .size = fontSizeOf(fontSize, sizeOffset)});
    text->setContentSize({pageWidth - TEXT_MARGINS, 0});
    text->setAnchor(TOP_CENTER);
    return text;
}

Node* createPicture(const std::string& file) {
    Sprite* picture = Sprite::create(FOLDER + file);
    picture->setAnchor(TOP_CENTER);
    return picture->texture() ? picture : nullptr;
}

Node* createAnimation(const std::string& stem, std::string_view animation, float pageWidth) {
    SkeletonNode* skeleton = SkeletonNode::create(FOLDER + stem);
    if (skeleton->isEmpty())
        return nullptr;
    skeleton->setContentSize(skeleton->boundingBox().size);
    if (skeleton->contentSize().width > pageWidth)
        skeleton->scaleToWidth(pageWidth);
    // The figure is centred on the node's corner, so this anchor hangs it from its top centre.
    skeleton->setAnchor({0, 0.5f});
    skeleton->setAnimation(animation.empty() ? "animation" : animation, SkeletonNode::Play::LOOP);
    return skeleton;
}

Node* createPadding(std::string_view height) {
    Node* padding = Node::create();
    padding->setContentSize({1, std::clamp(leadingFloat(height), 0.0f, MAX_PADDING)});
    return padding;
}

/// Null for a block that shows nothing.
Node* createBlock(JsonView block, float pageWidth) {
    if (!block["data"].isString())
        return nullptr;
    const std::string type = block["type"].asString();
    const std::string data = block["data"].asString();
    if (type == "string")
        return createText(data, BODY_FONT_SIZE, FONT_HELP_PAGE, pageWidth);
    if (type == "image")
        return createPicture(data);
    if (type == "anim")
        return createAnimation(data, block["param"].asString(), pageWidth);
    return type == "padding" ? createPadding(data) : nullptr;
}

void stackChildren(ScrollView& view) {
    const std::vector<Node*> blocks = view.children();
    float height = BLOCK_GAP;
    for (const Node* block : blocks)
        height += block->contentSize().height + BLOCK_GAP;
    view.setInnerSize({view.contentSize().width, height});

    Vec2 top = view.innerSize().at(TOP_CENTER);
    for (Node* block : blocks) {
        top.y -= BLOCK_GAP;
        block->setPosition(top);
        top.y -= block->contentSize().height;
    }
}

} // namespace

void showHelpPage(ScrollView& view, const HelpTerm& topic) {
    const Size page = view.contentSize();
    view.removeAllChildren();
    view.addChild(createText(topic.title, TITLE_FONT_SIZE, FONT_TEXT, page.width));
    const Json content = Json::parse(topic.content);
    for (const JsonView block : content.root().items())
        view.addChild(createBlock(block, page.width));

    stackChildren(view);
    view.jumpToTop();
    view.crawlToBottom(CRAWL_SPEED);
}

std::vector<RefPtr<Node>> loadHelpPicturesAhead(const HelpTerm& topic) {
    std::vector<RefPtr<Node>> pictures;
    const Json content = Json::parse(topic.content);
    for (const JsonView block : content.root().items()) {
        if (!block["data"].isString())
            continue;
        const std::string type = block["type"].asString();
        if (type == "image") {
            pictures.emplace_back(Sprite::create(FOLDER + block["data"].asString()));
        } else if (type == "anim") {
            SkeletonNode* skeleton = SkeletonNode::create(FOLDER + block["data"].asString());
            skeleton->loadPictureAhead();
            pictures.emplace_back(skeleton);
        }
    }
    return pictures;
}

} // namespace vq

#include "hud/help/HelpPage.h"

#include "core/data/HelpTerm.h"
#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/RichText.h"
#include "engine/widget/ScrollView.h"
#include "ui/Layouts.h"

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
/// The least that an animation shrinks to, to let its page fit the view.
constexpr float MIN_ANIMATION_SCALE = 0.7f;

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

bool isAnimation(const Node* block) {
    return dynamic_cast<const SkeletonNode*>(block) != nullptr;
}

/// An animation scaled down to the page's width keeps the height it has at full size; `shrink` is the share of it that
/// the animations keep on a page that is made to fit.
float heightOf(const Node* block, float shrink) {
    return block->contentSize().height * (isAnimation(block) ? shrink : 1);
}

/// A gap is above the first block and below the last.
float stackHeight(const std::vector<Node*>& blocks, float shrink = 1) {
    float height = BLOCK_GAP;
    for (const Node* block : blocks)
        height += heightOf(block, shrink) + BLOCK_GAP;
    return height;
}

/// How far to shrink the animations of a page that is a little too tall for the view, so that it shows whole; a page
/// that would still not fit keeps them at full size, and the player scrolls it.
float fitAnimations(const std::vector<Node*>& blocks, float viewHeight) {
    const float excess = stackHeight(blocks) - viewHeight;
    float animations = 0;
    for (const Node* block : blocks)
        if (isAnimation(block))
            animations += block->contentSize().height;
    if (excess <= 0 || animations <= 0 || excess > animations * (1 - MIN_ANIMATION_SCALE))
        return 1;
    const float shrink = 1 - excess / animations;
    for (Node* block : blocks)
        if (isAnimation(block))
            block->setScale(block->scaleX() * shrink);
    return shrink;
}

/// Stacks the view's children from its top. The view fades its content out over the gap at either edge, so a page
/// that fits never fades, and one that does not shows that it goes on.
void stack(ScrollView& view, float shrink) {
    const std::vector<Node*> blocks = view.children();
    view.setInnerSize({view.contentSize().width, stackHeight(blocks, shrink)});
    view.setEdgeFade(BLOCK_GAP, BLOCK_GAP);

    Vec2 top = view.innerSize().at(TOP_CENTER);
    for (Node* block : blocks) {
        top.y -= BLOCK_GAP;
        block->setPosition(top);
        top.y -= heightOf(block, shrink);
    }
    view.jumpToTop();
}

} // namespace

void showHelpPage(ScrollView& view, const HelpTerm& topic) {
    const Size page = view.contentSize();
    view.removeAllChildren();
    std::vector<Node*> blocks{createText(topic.title, TITLE_FONT_SIZE, FONT_TEXT, page.width)};
    const Json content = Json::parse(topic.content);
    for (const JsonView block : content.root().items())
        if (Node* node = createBlock(block, page.width))
            blocks.push_back(node);

    const float shrink = fitAnimations(blocks, page.height);
    for (Node* block : blocks)
        view.addChild(block);
    stack(view, shrink);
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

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

#include <span>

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
/// The least height left for the text under an animation that stands still, and the most that gives it room.
constexpr float MIN_TEXT_ROOM = 170;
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

/// A gap is above the first block and below the last.
float stackHeight(const std::vector<Node*>& blocks) {
    float height = BLOCK_GAP;
    for (const Node* block : blocks)
        height += block->contentSize().height + BLOCK_GAP;
    return height;
}

/// Room below the last block, so that the crawl comes to rest with the top of a block one gap below the view's upper
/// edge, where the fade ends, and the block above it wholly out of sight: never a line cut in half. None where the
/// last block alone is taller than the view.
float restingRoom(const std::vector<Node*>& blocks, float viewHeight) {
    const float crawl = stackHeight(blocks) - viewHeight;
    if (crawl <= 0)
        return 0;
    float rest = 0;
    for (const Node* block : blocks) {
        if (rest >= crawl)
            return rest - crawl;
        rest += block->contentSize().height + BLOCK_GAP;
    }
    return 0;
}

/// Stacks the view's children from its top, and lets them crawl up from there. The view fades its content out over
/// the gap at either edge, so nothing fades while the page is at rest.
void stackAndCrawl(ScrollView& view) {
    const std::vector<Node*> blocks = view.children();
    const float viewHeight = view.contentSize().height;
    view.setInnerSize({view.contentSize().width, stackHeight(blocks) + restingRoom(blocks, viewHeight)});
    view.setEdgeFade(BLOCK_GAP, BLOCK_GAP);

    Vec2 top = view.innerSize().at(TOP_CENTER);
    for (Node* block : blocks) {
        top.y -= BLOCK_GAP;
        block->setPosition(top);
        top.y -= block->contentSize().height;
    }
    view.jumpToTop();
    view.crawlToBottom(CRAWL_SPEED);
}

/// A page too tall for the view that opens with an animation keeps the title and the animation where they are, and
/// lets the text beneath crawl in a view of its own: otherwise the crawl would take the animation out of sight.
void pinHeading(ScrollView& view, const std::vector<Node*>& blocks) {
    Node& title = *blocks[0];
    Node& animation = *blocks[1];
    const float headingWithoutAnimation = 3 * BLOCK_GAP + title.contentSize().height;
    const float roomForAnimation = view.contentSize().height - headingWithoutAnimation - MIN_TEXT_ROOM;
    const float height = animation.contentSize().height * animation.scaleX();
    if (height > roomForAnimation)
        animation.setScale(animation.scaleX() * std::max(MIN_ANIMATION_SCALE, roomForAnimation / height));

    Vec2 top = view.contentSize().at(TOP_CENTER) - Vec2{0, BLOCK_GAP};
    for (Node* block : {&title, &animation}) {
        view.addChild(block);
        block->setPosition(top);
        top.y -= block->boundingBox().size.height + BLOCK_GAP;
    }

    ScrollView* text = ScrollView::create();
    text->setName("ScrollView_Text");
    text->setContentSize({view.contentSize().width, top.y + BLOCK_GAP});
    for (Node* block : std::span(blocks).subspan(2))
        text->addChild(block);
    showScrollBar(text);
    view.addChild(text);
    stackAndCrawl(*text);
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

    view.jumpToTop();
    if (stackHeight(blocks) > page.height && blocks.size() > 2 && dynamic_cast<SkeletonNode*>(blocks[1])) {
        pinHeading(view, blocks);
        view.setInnerSize(page);
        view.setEdgeFade(0, 0);
        return;
    }
    for (Node* block : blocks)
        view.addChild(block);
    stackAndCrawl(view);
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

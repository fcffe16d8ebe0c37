/*
 * Builds the title screen from a localized layout file and from parts added in code. The file is
 * loaded first because the art, the robots and the footnotes are attached to or found among its
 * named nodes. The buttons are made here and pass their clicks to the handlers given by the owner,
 * so this panel decides how they look and whether they exist but not what they do. Language,
 * progress and screen width are read once, while it is being built.
 */
#include "frontend/main/TitleLayout.h"

#include "core/DataManager.h"
#include "core/save/Migration.h"
#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "frontend/menu/EdgeFade.h"
#include "frontend/menu/MenuScreen.h"
#include "ui/Layouts.h"

using namespace engine;

namespace vq {
namespace {

constexpr float ANIMATION_SPEED = 0.5f;
/// Makes room for the transliteration.
constexpr float CHINESE_ANIMATION_Y = -15;

// The upper buttons count from the top, the lower ones from the bottom.
constexpr float EXIT_DROP = 80;
constexpr float OPTIONS_DROP = 180;
constexpr float PLAYER_LEVELS_DROP = 280;
constexpr float SOLUTIONS_Y = 160;
constexpr float MAKER_Y = 45;
constexpr float SOLUTIONS_WIDTH = 80;
constexpr std::uint8_t MAKER_OPACITY = 200;
constexpr float WIDE_SCREEN_FOOTNOTE_RISE = 40;

constexpr float HIGHLIGHT_SECONDS = 0.8f;
constexpr Vec2 HINT_PLACE{0, 38};
constexpr Vec2 HINT_SWING{-20, 0};
constexpr float HINT_SWING_SECONDS = 0.3f;
constexpr int HINT_FONT_SIZE = 18;
constexpr float HINT_TEXT_X = 10;
constexpr float HINT_PADDING = 30;
constexpr Color3 HINT_INK{25, 67, 125};

// The picture lies centred on the button as its child and pulses without end, 0.8 seconds out and
// 0.8 seconds in.
void addHighlight(Button& button) {
    Sprite* highlight = Sprite::create("main_scene/player_levels_highlight.png");
    highlight->setPosition(button.contentSize().center());
    highlight->runAction(act::forever(act::sequence({act::eased(act::fadeOut(HIGHLIGHT_SECONDS), ease::sineIn),
                                                     act::eased(act::fadeIn(HIGHLIGHT_SECONDS), ease::sineOut)})));
    button.addChild(highlight);
}

void addMoreLevelsHint(Button& button) {
    NineSliceSprite* arrow = NineSliceSprite::create("main_scene/player_levels_arrow.png");
    arrow->setName("hint_more_levels");
    // The right edge is the fixed point, so the arrow grows to the left, away from the button,
    // when it is widened for its text.
    arrow->setAnchor({1, 0.5f});
    arrow->setPosition(HINT_PLACE);
    arrow->setCascadesOpacity(true);
    button.addChild(arrow);

    // The original height is kept aside, because only the width is to follow the text.
    const float height = arrow->contentSize().height;
    Label* label = Label::create(textOf(TextId::MORE_LEVELS), fontOf(), fontSizeOf(HINT_FONT_SIZE));
    label->setAnchor({0, 0.5f});
    label->setPosition({HINT_TEXT_X, height / 2});
    label->setTextColor(HINT_INK);
    arrow->addChild(label);

    // The width can be set only once the label has been measured. A text 120 wide gives an arrow
    // of 150: 10 before the text, where the label starts, and 20 after it.
    arrow->setContentSize({label->contentSize().width + HINT_PADDING, height});
    // The two moves are relative and cancel out, so the arrow returns to its place every 0.6
    // seconds instead of creeping away.
    arrow->runAction(
        act::forever(act::sequence({act::eased(act::moveBy(HINT_SWING_SECONDS, HINT_SWING), ease::sineOut),
                                    act::eased(act::moveBy(HINT_SWING_SECONDS, -HINT_SWING), ease::sineIn)})));
}

} // namespace

bool TitleLayout::init(const Handlers& handlers) {
    addChild(loadLocalizedLayout("scenes/SceneMain.csb"));
    addArt();
    addRobot("node_hero", "anims/robot_shibing", "stand_1", true);
    addRobot("node_foe", "anims/robot_baolei", "animation_2", false);
    addButtons(handlers);
    setUpFootnotes();
    return true;
}

Vec2 TitleLayout::titleHome() {
    // The position is returned as it stands in the layout file, relative to the node's parent and
    // without conversion to the screen.
    return requireNode(this, "node_als_start")->position();
}

Vec2 TitleLayout::mapHome() {
    return requireNode(this, "node_als_start_levels")->position();
}

void TitleLayout::addArt() {
    const bool isSimplified = LangManager::getInstance()->lang() == LANG_CH;
    Node* holder = requireNode(this, "node_title");

    SkeletonNode* animation = SkeletonNode::create("main_scene/sanjiao");
    animation->setAnimation("animation", SkeletonNode::Play::LOOP);
    animation->setTimeScale(ANIMATION_SPEED);
    // The shift applies to LANG_CH alone, the same test that picks the title picture below.
    animation->setPositionY(isSimplified ? CHINESE_ANIMATION_Y : 0);
    holder->addChild(animation);
    // Added after the animation to the same holder, so the title picture is drawn over it.
    holder->addChild(Sprite::create(isSimplified ? "main_scene/game_title_ch.png" : "main_scene/game_title.png"));
}

void TitleLayout::addRobot(std::string_view holder, std::string_view skeleton, std::string_view animation,
                           bool facesRight) {
    SkeletonNode* robot = SkeletonNode::create(skeleton);
    robot->setAnimation(animation, SkeletonNode::Play::LOOP);
    // The skeletons face left as drawn, so a robot that is to face right is mirrored.
    robot->setScaleX(facesRight ? -1 : 1);
    requireNode(this, holder)->addChild(robot);
}

void TitleLayout::addButtons(const Handlers& handlers) {
    // The buttons hung from the top follow the screen's height, while the maker and solutions
    // buttons keep their distance from the bottom. On a screen 1000 high the exit is at 920, the
    // options at 820 and the player levels at 720.
    const float top = visibleSize().height;
    addButton("button_exit", "main_scene/button_exit_up.png", "main_scene/button_exit_down.png", top - EXIT_DROP,
              handlers.exit)
        ->setDeliberate(true);
    addButton("button_options", "main_scene/button_option_up.png", "main_scene/button_option_down.png",
              top - OPTIONS_DROP, handlers.options);

    // In other languages this button is not created at all, so code that looks it up by name has
    // to allow for its absence.
    if (LangManager::getInstance()->isChinese()) {
        Button* button =
            addButton("button_player_levels", "main_scene/player_levels_up.png", "main_scene/player_levels_down.png",
                      top - PLAYER_LEVELS_DROP, handlers.playerLevels);
        if (DataManager::getInstance()->isGameBeaten()) {
            addHighlight(*button);
            // Once the flag file exists in the writable folder the hint is left out, while the
            // highlight stays for everyone who has beaten the game.
            if (!files::isFile(files::writablePath() + "playerlevels.flg"))
                addMoreLevelsHint(*button);
        }
    }

    addButton("button_maker", "imgs/zenqa_icon.png", "imgs/zenqa_icon_down.png", MAKER_Y, handlers.maker)
        ->setOpacity(MAKER_OPACITY);
    // Both states use the same picture, so a press does not change the image.
    addButton("button_solutions", "imgs/slts8_256.png", "imgs/slts8_256.png", SOLUTIONS_Y, handlers.solutions)
        ->scaleToWidth(SOLUTIONS_WIDTH);
}

// The button becomes a direct child of this panel, which is what lets MainScene fade it together
// with the other children. It is returned so that the caller can add settings that only one button
// needs.
Button* TitleLayout::addButton(std::string_view name, std::string_view normal, std::string_view pressed, float y,
                               std::function<void()> onClick) {
    Button* button = Button::create(normal, pressed);
    button->setName(name);
    button->setPosition({buttonColumnX(), y});
    // The button keeps its own copy of the handler, so the Handlers object may be a temporary that
    // is gone after creation.
    button->onClick(std::move(onClick));
    addChild(button);
    return button;
}

void TitleLayout::setUpFootnotes() {
    auto* version = requireNode<Text>(this, "text_version");
    version->setText("v" + std::string(PROGRESS_VERSION));
    if (!DataManager::getInstance()->wideScreen)
        return;
    Node* copyright = requireNode(this, "text_copyright");
    // On a wide screen both footnotes rise by 40, but only the version also moves sideways, by the
    // side inset.
    version->setPosition(version->position() + Vec2{sideInset(), WIDE_SCREEN_FOOTNOTE_RISE});
    copyright->setPositionY(copyright->position().y + WIDE_SCREEN_FOOTNOTE_RISE);
}

} // namespace vq

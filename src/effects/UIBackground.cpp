/*
 * Stacks a bottom picture, the line picture, a layer of digit labels and a top picture, and
 * animates the middle two. Each update advances the lights along fixed paths, passes their
 * positions to the line picture's shader and flips a digit in each row whose timer has run out.
 * The line picture holds a view of the same light list to tell which stretches need the shader.
 * The lights must therefore be filled before that sprite is made, and the list must not be resized
 * afterwards.
 */
#include "effects/UIBackground.h"

#include "core/text/Fonts.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <array>

using namespace engine;

namespace vq {
namespace {

constexpr float BG_HEIGHT = 720;
constexpr float MIN_BINARY_CHANGE_TIME = 0.1f;
constexpr float MAX_BINARY_CHANGE_TIME = 1;
constexpr float LONG_ROW_CHANGE_TIME = 0.2f;
// Gives 16 random bits, as many as the longest row in the table has digits. In a longer row the
// further digits would start as zeros.
constexpr int LARGEST_BINARY = 0xffff;
constexpr int DIGIT_SCALE = 2;
constexpr Color4 DIGIT_COLOR{64, 128, 192, 96};
constexpr std::uint8_t UNLIT_LINE_OPACITY = 28;
/// The spot in the mask.
constexpr Size LIGHT_SIZE{144, 144};

/// The paths are written as the line picture draws them, with y downward.
template <std::size_t N>
constexpr std::array<Vec2, N> upright(const Vec2 (&drawn)[N]) {
    // A drawn (0, 116) becomes (0, 604).
    std::array<Vec2, N> path;
    for (std::size_t i = 0; i < N; ++i)
        path[i] = {drawn[i].x, BG_HEIGHT - drawn[i].y};
    return path;
}

// clang-format off
constexpr auto PATH_1 = upright({{0, 116}, {172, 116}, {250, 33}, {475, 33}, {532, 97}, {462, 163}, {267, 163},
                                 {195, 235}, {195, 392}, {288, 477}, {550, 477}, {580, 449}, {580, 379}, {682, 379},
                                 {682, 490}, {621, 553}, {621, 720}});
constexpr auto PATH_2 = upright({{1280, 145}, {960, 145}, {817, 0}});
constexpr auto PATH_3 = upright({{888, 386}, {888, 304}, {972, 217}, {1035, 217}, {1199, 381}, {1199, 489},
                                 {1119, 567}, {1119, 720}});
constexpr auto PATH_4 = upright({{501, 720}, {439, 660}, {120, 660}, {120, 460}, {0, 460}});
constexpr auto PATH_5 = upright({{755, 0}, {640, 100}, {526, 100}, {465, 163}, {268, 163}, {210, 213}, {171, 117},
                                 {0, 117}});

/// Rows of digits, one at each height.
struct BinaryBlock {
    float x;
    // Unlike the drawn paths, these already count upward and go to the labels unchanged.
    std::vector<float> heights;
    int fontSize;
    int length;
};

const BinaryBlock BINARYS[] = {
    {112, {662, 650, 638, 626}, 12, 12},  {566, {702, 690}, 12, 16},           {590, {632}, 14, 8},
    {776, {620}, 24, 2},                  {992, {676}, 12, 16},                {1057, {580, 564}, 14, 8},
    {1220, {552, 540, 528, 516}, 12, 12}, {111, {573, 559}, 14, 8},            {394, {556}, 24, 4},
    {552, {524, 512, 495, 483}, 12, 16},  {686, {372}, 12, 16},                {1003, {480, 468, 456, 444}, 12, 8},
    {90, {405, 391}, 14, 16},             {68, {307}, 14, 3},                  {128, {307}, 14, 3},
    {396, {299, 287, 275, 263}, 12, 12},  {734, {338, 326}, 12, 8},            {899, {342, 292}, 12, 16},
    {912, {255}, 24, 8},                  {1113, {250, 234}, 12, 16},          {1245, {325}, 24, 2},
    {62, {227}, 24, 4},                   {63, {168, 156, 144, 132}, 12, 8},   {250, {85}, 24, 2},
    {388, {108}, 12, 16},                 {923, {134}, 12, 16},                {730, {108, 96, 84, 72}, 12, 12},
    {1209, {50}, 14, 8},
};
// clang-format on

constexpr std::array<std::string_view, 5> OFFSET_UNIFORMS{"u_offset1", "u_offset2", "u_offset3", "u_offset4",
                                                          "u_offset5"};

/// The line picture. Its shader is costly without a graphics card, so only the stretches near a light go through it.
class LineSprite : public Sprite {
public:
    bool init(std::span<const RunningLight> lights) {
        // A view, not a copy, so each draw sees where the lights are now.
        lights_ = lights;
        setOpacity(UNLIT_LINE_OPACITY);
        return Sprite::init("imgs/background_line.png");
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        // Without a list of covered parts there is nothing to divide, and the picture is drawn as
        // a plain sprite.
        if (!texture() || texture()->coveredParts().empty())
            return Sprite::draw(renderer, toWorld);
        const Size size = contentSize();
        // Two passes, unlit parts first, keep the quads that share a shader next to each other.
        for (const bool lit : {false, true}) {
            for (const Rect& part : texture()->coveredParts()) {
                // Parts are shares of the texture with y downward, so the lower edge comes from
                // `maxY`. In a picture 720 high, a part from 0.25 to 0.5 starts at 360 and is 180
                // high.
                const Rect area{size.at({part.minX(), 1 - part.maxY()}),
                                {size.width * part.size.width, size.height * part.size.height}};
                if (isLit(area) == lit)
                    renderer.drawQuad(Quad::of(area, part, vertexColor()),
                                      {.texture = texture(), .shader = lit ? shader() : nullptr}, toWorld);
            }
        }
    }

private:
    [[nodiscard]] bool isLit(const Rect& area) const {
        return std::ranges::any_of(lights_, [&area](const RunningLight& light) {
            return area.intersects({light.position - LIGHT_SIZE.center(), LIGHT_SIZE});
        });
    }

    std::span<const RunningLight> lights_;
};

std::string randomBinary(int length) {
    const int bits = sharedRandom().between(0, LARGEST_BINARY);
    std::string text;
    for (int i = 0; i < length; ++i)
        text += (bits >> i & 1) != 0 ? '1' : '0';
    return text;
}

} // namespace

void RunningLight::advance(float dt) {
    const float step = dt * SPEED;
    const Vec2 way = path[target] - position;
    // A light closer to its corner than one step stays put and only takes the next target. At 60
    // frames a second a step is 5 points, so it cuts a corner by less than that. Past the last
    // corner it is rebuilt from its path, which also brings `target` back into range.
    if (step <= way.length())
        position += way.normalized() * step;
    else if (++target == path.size())
        *this = RunningLight(path);
}

bool UIBackground::init() {
    lights_ = {RunningLight(PATH_1), RunningLight(PATH_2), RunningLight(PATH_3), RunningLight(PATH_4),
               RunningLight(PATH_5)};

    // The bottom picture sets the size of the whole node, by which `placeLights` divides.
    setContentSize(addPicture(Sprite::create("imgs/background_bottom.png"))->contentSize());
    lineSprite_ = addPicture(make<LineSprite>(lights()));
    // If the shader does not load, the lines remain as a faint picture and `placeLights` has
    // nothing to set.
    if (Shader* shader = Shader::load("data_light", "shaders/hurt.vsh", "shaders/data_light.fsh")) {
        shader->setUniform("u_mask", Texture::load("imgs/background_light.png"));
        lineSprite_->setShader(shader);
    }
    addDigits();
    addPicture(Sprite::create("imgs/background_top.png"));

    // Sets the offsets before the first drawing, which may come ahead of the first update.
    placeLights();
    scheduleUpdate();
    return true;
}

Sprite* UIBackground::addPicture(Sprite* picture) {
    picture->setAnchor({0, 0});
    addChild(picture);
    return picture;
}

void UIBackground::addDigits() {
    Node* digitLayer = Node::create();
    addChild(digitLayer);
    for (const BinaryBlock& block : BINARYS) {
        // Half the size here and double the scale below give the listed size with coarser digits.
        // The sizes in the table are even, so the halving loses nothing.
        const int fontSize = block.fontSize / DIGIT_SCALE;
        for (const float y : block.heights) {
            Label* label = Label::create(randomBinary(block.length), LATIN_FACE.name, float(fontSize));
            label->setPosition({block.x, y});
            label->setTextColor(DIGIT_COLOR);
            label->setScale(DIGIT_SCALE);
            digitLayer->addChild(label);
            // Random first timers keep the rows from flipping in step.
            digits_.push_back({label, sharedRandom().between(MIN_BINARY_CHANGE_TIME, MAX_BINARY_CHANGE_TIME)});
        }
    }
}

void UIBackground::update(float dt) {
    for (RunningLight& light : lights_)
        light.advance(dt);
    placeLights();

    for (Digits& digits : digits_) {
        digits.timer -= dt;
        if (digits.timer < 0)
            flipDigit(digits);
    }
}

void UIBackground::placeLights() {
    Shader* shader = lineSprite_->shader();
    if (!shader)
        return;
    const Size size = contentSize();
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        const Vec2 at = lights_[i].position;
        // The offset from the light to the picture's centre, as shares with y downward. In a
        // picture of 1280 by 720, a light at (320, 540) gives (0.25, 0.25), and one at the centre
        // gives (0, 0).
        shader->setUniform(OFFSET_UNIFORMS[i], Vec2{0.5f - at.x / size.width, at.y / size.height - 0.5f});
    }
}

void UIBackground::flipDigit(Digits& digits) {
    std::string text = digits.label->text();
    const int length = static_cast<int>(text.size());
    // Needs a row with at least one digit; the shortest in the table has two.
    char& digit = text[sharedRandom().between(0, length - 1)];
    digit = digit == '0' ? '1' : '0';
    digits.label->setText(text);
    // Short rows may wait longer: 2 digits up to 0.5 s, but 16 digits up to 0.2 s, since 1 / 16
    // lies below that floor.
    digits.timer = sharedRandom().between(MIN_BINARY_CHANGE_TIME, std::max(LONG_ROW_CHANGE_TIME, 1 / float(length)));
}

} // namespace vq

/*
 * Draws a picture as a grid of three by three quads, of which the outer ones keep their size while
 * there is room. `stretchedPart` chooses the middle, `cut` turns it into four cut positions for
 * each direction, and `draw` joins both sets into vertices.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

// The weights add up to 1, so white stays white. The sum is linear, so premultiplied colours give
// a premultiplied grey.
constexpr std::string_view GRAY_SHADER = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
}
)";

/// Where the three slices of one direction begin and end.
struct Cuts {
    std::array<float, 4> shown;   ///< In points.
    std::array<float, 4> picture; ///< In fractions of the picture.
};

// A picture of 30 with a stretch of 10 from 10, shown at a length of 100, is cut at 0, 10, 90 and
// 100. At a length of 10 the caps are halved and the middle vanishes: 0, 5, 5 and 10. Both lengths
// must be above zero, which `draw` checks first.
Cuts cut(float length, float pictureLength, float stretchFrom, float stretchLength, bool flipped) {
    // The first two slices are left empty, and the last covers the whole length.
    if (stretchFrom == 0 && stretchLength == 0)
        return {{0, 0, length, length}, {0, 0, 1, 1}};
    float firstCap = std::clamp(stretchFrom, 0.0f, pictureLength);
    float lastCap = std::clamp(pictureLength - stretchFrom - stretchLength, 0.0f, pictureLength - firstCap);
    // In a mirrored picture the last cap is shown first.
    if (flipped)
        std::swap(firstCap, lastCap);
    // Caps that do not fit shrink together.
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {{0, firstCap * fit, length - lastCap * fit, length},
            {0, firstCap / pictureLength, 1 - lastCap / pictureLength, 1}};
}

} // namespace

// An empty result makes `cut` leave both directions whole. With no insets set, a picture of 30 by
// 60 stretches 10 by 20 from (10, 20).
Rect NineSliceSprite::stretchedPart() const {
    if (!sliced_)
        return {};
    const Size third = textureRect().size / 3;
    return insets_ == Rect{} ? Rect{third.width, third.height, third.width, third.height} : insets_;
}

Shader* NineSliceSprite::currentShader() {
    if (!gray_)
        return shader();
    if (!grayShader_)
        grayShader_ = Shader::create(ShaderProgram::fromSource("without_color", GRAY_SHADER));
    return grayShader_;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = contentSize();
    const Size picture = textureRect().size;
    const Color4 color = vertexColor();
    if (!texture() || color.a == 0 || std::min({size.width, size.height, picture.width, picture.height}) <= 0)
        return;

    const Rect middle = stretchedPart();
    const Cuts across = cut(size.width, picture.width, middle.minX(), middle.size.width, isFlippedX());
    const Cuts down = cut(size.height, picture.height, middle.minY(), middle.size.height, isFlippedY());
    const Rect whole = uv();
    const auto vertex = [&](int column, int row) {
        // Cuts count from the top but y runs up, hence the subtraction.
        return Vertex{{across.shown[column], size.height - down.shown[row]},
                      whole.origin + whole.size.at({across.picture[column], down.picture[row]}),
                      color};
    };

    const Material material{texture(), blendMode(), currentShader()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            renderer.drawQuad(
                {vertex(column, row), vertex(column, row + 1), vertex(column + 1, row), vertex(column + 1, row + 1)},
                material, toWorld);
}

} // namespace engine

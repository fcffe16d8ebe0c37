#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size) { return make<ColorLayer>(color, size); }
    bool init(Color4 color);
    bool init(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine

#pragma once

namespace engine {

/// Owns one OpenGL object. One that outlives its window reads as empty, and is not deleted from the next window.
class GlObject {
public:
    enum class Kind { TEXTURE, FRAMEBUFFER, PROGRAM, VERTEX_SHADER, FRAGMENT_SHADER };

    GlObject() = default;
    /// Needs a window.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    [[nodiscard]] unsigned id() const { return context_ == currentContext_ ? id_ : 0; }
    explicit operator bool() const { return id() != 0; }

    /// The window calls this when its context, and every object with it, is gone.
    static void forgetAll() { ++currentContext_; }

private:
    static inline unsigned currentContext_ = 0;

    Kind kind_ = Kind::TEXTURE;
    unsigned id_ = 0;
    unsigned context_ = 0;
};

} // namespace engine

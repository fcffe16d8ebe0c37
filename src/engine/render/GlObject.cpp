/*
 * Ties each OpenGL name to the context it was made in, so that after `forgetAll` an old object
 * reads as 0 and its destructor leaves alone a number that the new context may have given to
 * something else.
 */
#include "engine/render/GlObject.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

GlObject::GlObject(Kind kind) : kind_(kind), context_(currentContext_) {
    switch (kind) {
    case Kind::TEXTURE: glGenTextures(1, &id_); break;
    case Kind::FRAMEBUFFER: glGenFramebuffers(1, &id_); break;
    case Kind::PROGRAM: id_ = glCreateProgram(); break;
    case Kind::VERTEX_SHADER: id_ = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::FRAGMENT_SHADER: id_ = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

// The source is left with 0, so only one owner deletes the name.
GlObject::GlObject(GlObject&& other) noexcept
    : kind_(other.kind_), id_(std::exchange(other.id_, 0)), context_(other.context_) {}

// The old object passes to `other`, whose destructor deletes it.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(context_, other.context_);
    return *this;
}

GlObject::~GlObject() {
    if (!*this)
        return;
    switch (kind_) {
    case Kind::TEXTURE: glDeleteTextures(1, &id_); break;
    case Kind::FRAMEBUFFER: glDeleteFramebuffers(1, &id_); break;
    case Kind::PROGRAM: glDeleteProgram(id_); break;
    case Kind::VERTEX_SHADER:
    case Kind::FRAGMENT_SHADER: glDeleteShader(id_); break;
    }
}

} // namespace engine

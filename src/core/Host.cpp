/*
 * Constructing a host registers it as the one that `get` returns until it is destroyed.
 */
#include "core/Host.h"

#include <cassert>

namespace vq {
namespace {

Host* current = nullptr;

} // namespace

Host& Host::get() {
    assert(current);
    return *current;
}

Host::Host() {
    assert(!current);
    current = this;
}

Host::~Host() {
    current = nullptr;
}

} // namespace vq

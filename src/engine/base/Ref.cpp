#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>> frameObjects;

} // namespace

void Ref::release() const {
    assert(owners_ > 0);
    if (--owners_ == 0)
        delete this;
}

void keepUntilFrameEnd(Ref* object) {
    frameObjects.emplace_back(object);
}

void releaseFrameObjects() {
    // A destructor may hand more objects to the frame.
    while (!frameObjects.empty())
        std::exchange(frameObjects, {}).clear();
}

} // namespace engine

#pragma once

namespace vq {

/// Base of a class of which one object at a time is on show, and which others reach through `_instance`.
/// A successor may be built before its predecessor has gone; the newer one holds the pointer.
template <class Self>
class LiveInstance {
public:
    /// Null while there is none.
    static inline Self* _instance = nullptr;

    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

protected:
    /// Takes `this` of the derived class, which cannot be worked out while that is still being built.
    explicit LiveInstance(Self* self) : self_(self) { _instance = self; }
    ~LiveInstance() {
        if (_instance == self_)
            _instance = nullptr;
    }

private:
    Self* self_;
};

} // namespace vq

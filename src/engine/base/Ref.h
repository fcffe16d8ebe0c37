#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

/// Base of everything that is reference counted: nodes, actions, textures. Only `RefPtr` touches the count.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// How many owners there are; a cache that sees 1 is the last.
    [[nodiscard]] int ownerCount() const { return owners_; }

private:
    template <class T>
    friend class RefPtr;

    void retain() const { ++owners_; }
    void release() const;

    mutable int owners_ = 0;
};

/// Shared ownership of a `Ref`. Converts to and from a plain pointer, which never owns.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_)
            static_cast<const Ref*>(object_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_)
            static_cast<const Ref*>(object_)->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    [[nodiscard]] T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

/// Makes the current frame one of the owners of `object`.
void keepUntilFrameEnd(Ref* object);

/// Ends the frame's ownership. The frame driver calls this; so may a tool that has no frames.
void releaseFrameObjects();

/// Two-phase creation: constructs a `T` and calls its `init(args...)`; null when that fails.
/// The object lives to the end of the frame unless a parent or a `RefPtr` takes it.
template <class T, class... Args>
[[nodiscard]] T* make(Args&&... args) {
    const RefPtr<T> object = new T();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    keepUntilFrameEnd(object.get());
    return object.get();
}

} // namespace engine

#pragma once

namespace vq {

/// Makes `T`, which derives from it, a possible member of one `IntrusiveList`.
template <class T>
class ListLink {
public:
    /// The next older member of the list, or null.
    [[nodiscard]] T* next() const { return next_; }

private:
    template <class>
    friend class IntrusiveList;

    T* previous_ = nullptr;
    T* next_ = nullptr;
};

/// A list, newest first, whose members carry their own links: joining and leaving never allocate. It owns nothing.
template <class T>
class IntrusiveList {
public:
    [[nodiscard]] T* first() const { return first_; }

    void pushFront(T* item) {
        item->previous_ = nullptr;
        item->next_ = first_;
        if (first_)
            first_->previous_ = item;
        first_ = item;
    }

    void remove(T* item) {
        (item->previous_ ? item->previous_->next_ : first_) = item->next_;
        if (item->next_)
            item->next_->previous_ = item->previous_;
    }

private:
    T* first_ = nullptr;
};

} // namespace vq

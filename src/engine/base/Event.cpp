/*
 * Keeps listener slots sorted by priority and sweeps out disconnected ones, but puts both off
 * while a send is walking the list.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {

void detail::SlotList::add(std::shared_ptr<Slot> slot) {
    untidy_ = untidy_ || (!slots_.empty() && slot->priority < slots_.back()->priority);
    // Sweeping whenever the list is full keeps an event that is never sent from growing without end.
    untidy_ = untidy_ || slots_.size() == slots_.capacity();
    slots_.push_back(std::move(slot));
    // Tidying during a walk would shift slots under its index; `forEach` does it when the
    // outermost walk ends.
    if (walks_ == 0 && untidy_)
        tidy();
}

void detail::SlotList::tidy() {
    untidy_ = false;
    std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
    const auto priority = [](const auto& slot) { return slot->priority; };
    // Stable, so equal priorities keep their order of registration.
    if (!std::ranges::is_sorted(slots_, {}, priority))
        std::ranges::stable_sort(slots_, {}, priority);
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the old listener would stay connected with no owner to end it.
        disconnect();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Connection::disconnect() {
    if (slot_)
        std::exchange(slot_, nullptr)->connected = false;
}

} // namespace engine

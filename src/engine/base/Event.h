#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct Slot {
    int priority = 0;
    bool connected = true;
};

/// The bookkeeping of `Event` that does not depend on its payload.
class SlotList {
public:
    void add(std::shared_ptr<Slot> slot);

    template <class Call>
    void forEach(Call call) {
        ++walks_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->connected)
                call(*slots_[i]);
            else
                untidy_ = true;
        }
        if (--walks_ == 0 && untidy_)
            tidy();
    }

private:
    void tidy();

    std::vector<std::shared_ptr<Slot>> slots_;
    int walks_ = 0;
    bool untidy_ = false;
};

} // namespace detail

/// Keeps a listener connected for as long as it lives. It may outlive the event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect();

private:
    std::shared_ptr<detail::Slot> slot_;
};

/// A named custom event with a typed payload, declared once beside its payload:
///
///     inline engine::Event<const ChipResultEvent&> EVENT_CHIP_RESULT{"EVENT_CHIP_RESULT"};
///
/// `send` reaches the listeners at once, by ascending priority and then in order of registration, without allocating.
/// Sends may nest; a listener added during one is first called after it, and one removed is not called again.
template <class... Payload>
class Event {
public:
    using Listener = std::function<void(Payload...)>;

    explicit Event(std::string_view name = {}) : name_(name) {}

    [[nodiscard]] std::string_view name() const { return name_; }

    Connection listen(Listener listener, int priority = 1) {
        auto slot = std::make_shared<ListenerSlot>(ListenerSlot{{priority}, std::move(listener)});
        slots_.add(slot);
        return Connection(std::move(slot));
    }

    void send(Payload... payload) {
        slots_.forEach([&](detail::Slot& slot) { static_cast<ListenerSlot&>(slot).listener(payload...); });
    }

private:
    struct ListenerSlot : detail::Slot {
        Listener listener;
    };

    std::string_view name_;
    detail::SlotList slots_;
};

} // namespace engine

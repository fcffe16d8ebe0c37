#pragma once

#include <memory>

namespace vq {

/// Base of a service that is created on first use and lives until the application's teardown.
template <class Service>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Never null.
    static Service* getInstance() {
        if (!_instance)
            _instance = std::make_unique<Service>();
        return _instance.get();
    }

    static bool hasInstance() { return _instance != nullptr; }
    static void destroyInstance() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<Service> _instance;
};

} // namespace vq

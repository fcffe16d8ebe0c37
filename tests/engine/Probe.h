#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace vq::test {

/// A scene or node that tells its test of every hook it hears, and of its end.
class Probe : public engine::Scene {
public:
    using Hook = std::function<void(Probe&, std::string_view what)>;

    static Probe* create(Hook hook) { return engine::make<Probe>(std::move(hook)); }

    /// One that appends "name:what " to `log`.
    static Probe* logging(std::string& log, const std::string& name) {
        return create([&log, name](Probe&, std::string_view what) { log += name + ':' + std::string(what) + ' '; });
    }

    bool init(Hook hook) {
        hook_ = std::move(hook);
        return true;
    }
    ~Probe() override { hook_(*this, "destroyed"); }

    void update(float dt) override {
        lastStep = dt;
        hook_(*this, "update");
    }

    float lastStep = -1;

private:
    void onEnter() override { hook_(*this, "enter"); }
    void onEnterTransitionFinished() override { hook_(*this, "shown"); }
    void onExit() override { hook_(*this, "exit"); }

    Hook hook_;
};

} // namespace vq::test

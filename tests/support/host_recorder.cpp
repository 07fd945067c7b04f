// A platform side that does nothing but remember what it was asked.
#include "support/host_recorder.h"

#include <set>

#include "engine/base/synchronized.h"
#include "engine/host/host.h"

namespace ombrel {

// Puts a `Host` behind the engine that records calls and hands back prepared answers. The engine
// comes in through `call`, the test through the recorder's own methods, and both meet in one
// `State` that is reached only under its lock. The recorder installs the side when it is made and
// takes it away when it goes, so two recorders must not overlap.
class HostRecorder::Side final : public Host {
public:
    struct State {
        VariantMap answers;
        std::set<std::string> missing;
        std::vector<HostCall> calls;
    };

    bool has(const HostMethod& method) override { return !state.lock()->missing.contains(method.getFullName()); }

    Variant call(const HostMethod& method, const VariantList& arguments) override {
        if (!has(method))
            return {};
        // `has` took and dropped a lock of its own above, so a call to a missing method has
        // returned by now and leaves no record.
        const auto locked = state.lock();
        locked->calls.push_back({method.getFullName(), std::string(method.signature), arguments});
        return locked->answers[method.getFullName()];
    }

    Synchronized<State> state;
};

HostRecorder::HostRecorder() : side(std::make_shared<Side>()) {
    answer("NativeBridge.isTablet", false);
    answer("NativeBridge.getCurrentLanguage", "en-US");
    answer("NativeBridge.createUUID", "01234567-89ab-4def-8123-456789abcdef");
    answer("BannerBridge.getBannerWidth", 480.f);
    answer("BannerBridge.getBannerHeight", 75.f);
    // The answers are in place first, as calls can come from here on.
    Host::setCurrent(side);
}

HostRecorder::~HostRecorder() {
    Host::setCurrent(nullptr);
}

void HostRecorder::answer(const std::string& method, Variant result) {
    side->state.lock()->answers.set(method, std::move(result));
}

void HostRecorder::makeMissing(const std::string& method) {
    side->state.lock()->missing.insert(method);
}

std::vector<HostCall> HostRecorder::getCalls() const {
    return side->state.lock()->calls;
}

std::vector<std::string> HostRecorder::getCallNames() const {
    std::vector<std::string> names;
    for (const auto& call : getCalls())
        names.push_back(call.name);
    return names;
}

std::vector<VariantList> HostRecorder::getArguments(const std::string& method) const {
    std::vector<VariantList> arguments;
    for (const auto& call : getCalls())
        if (call.name == method)
            arguments.push_back(call.arguments);
    return arguments;
}

void HostRecorder::clear() {
    // Prepared answers and missing methods stay as they are.
    side->state.lock()->calls.clear();
}

} // namespace ombrel

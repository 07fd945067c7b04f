// Answers the bridges on a desktop, where there are no ads and nothing leaves the machine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "host/desktop/desktop.h"

namespace ombrel {

/// It has every method and logs every call; one that it has no better answer to does nothing more. It calls back on
/// the main thread only, so that is the only thread that calls it.
class DesktopHost final : public Host {
public:
    struct Options {
        /// A language tag or a locale name.
        std::string language = "en";
        bool tablet = false;
        std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
        /// Hears of each call, as "Class.method". May be empty.
        std::function<void(const std::string& method)> observer;
    };

    /// How long the stand-in for a rewarded video lasts, in seconds.
    static constexpr double kVideoTime = 0.5;

    explicit DesktopHost(Options value);

    bool has(const HostMethod& /*method*/) override { return true; }
    Variant call(const HostMethod& method, const VariantList& arguments) override;

private:
    using Method = std::function<Variant(const VariantList& arguments)>;

    void onQuestion(const std::string& name, std::function<Variant()> answer);
    void onCommand(const std::string& name, std::function<void(const VariantList& arguments)> command);
    void addDeviceMethods();
    void addDesktopMethods();
    void addAdMethods();
    void addCloudMethods();

    Options options;
    std::map<std::string, Method> methods;
};

} // namespace ombrel

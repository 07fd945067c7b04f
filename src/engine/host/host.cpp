// The one port through which the game calls the platform side that hosts it.
#include "engine/host/host.h"

#include "engine/base/immortal.h"
#include "engine/base/synchronized.h"

namespace ombrel {
namespace {

using CurrentHost = Synchronized<std::shared_ptr<Host>>;

} // namespace

void Host::setCurrent(std::shared_ptr<Host> host) {
    // The swap leaves the previous host in the parameter, which outlives the lock, so a destructor
    // that runs here may itself use the port.
    immortal<CurrentHost>().lock()->swap(host);
}

std::shared_ptr<Host> Host::getCurrent() {
    return *immortal<CurrentHost>().lock();
}

bool HostClass::has(std::string_view name, std::string_view signature) const {
    const auto host = Host::getCurrent();
    return host && host->has({className, name, signature});
}

Variant HostClass::call(std::string_view name, std::string_view signature, const VariantList& arguments) const {
    // This copy keeps the host alive if another thread replaces it during the call, and the lock
    // is already free, so the method may call back into the port.
    const auto host = Host::getCurrent();
    return host ? host->call({className, name, signature}, arguments) : Variant();
}

VariantList toStringArray(const std::vector<std::string>& texts) {
    VariantList array;
    for (const auto& text : texts)
        array.push_back(text);
    return array;
}

} // namespace ombrel

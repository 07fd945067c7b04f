// A platform side that does nothing but remember what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"

namespace ombrel {

struct HostCall {
    /// As "Class.method".
    std::string name;
    std::string signature;
    VariantList arguments;
};

/// Stands behind the host port while it exists. It starts as an English phone with a banner 75 points high, and has
/// every method. It never calls back: a test does that itself, as in `UMPBridge::formCallback(true)`.
class HostRecorder {
public:
    HostRecorder();
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;
    ~HostRecorder();

    // Methods are named as "Class.method".

    void answer(const std::string& method, Variant result);
    void makeMissing(const std::string& method);

    /// The calls since the last `clear`, oldest first.
    std::vector<HostCall> getCalls() const;
    std::vector<std::string> getCallNames() const;
    /// The arguments of each call of that method.
    std::vector<VariantList> getArguments(const std::string& method) const;
    void clear();

private:
    class Side;

    std::shared_ptr<Side> side;
};

} // namespace ombrel

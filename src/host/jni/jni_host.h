// Answers the bridges by calling the platform classes in a Java VM.
#pragma once

#include <jni.h>

#include "engine/host/host.h"

namespace ombrel {

/// A method that throws counts as failed, and its exception is cleared.
class JniHost final : public Host {
public:
    /// Finds the platform classes, registers their native callbacks, and puts a JniHost behind the port.
    static void install(JNIEnv& env);

    bool has(const HostMethod& method) override;
    Variant call(const HostMethod& method, const VariantList& arguments) override;
};

} // namespace ombrel

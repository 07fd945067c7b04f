// Binds the native methods of the platform classes to the bridges' callbacks.
#pragma once

#include <jni.h>

namespace ombrel::jni {

/// A callback that the platform side does not declare is left out, with one log line.
void registerNativeCallbacks(JNIEnv& env);

} // namespace ombrel::jni

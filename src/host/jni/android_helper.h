// Converts variants to the platform side's objects and back.
#pragma once

#include <jni.h>

#include "engine/base/variant.h"

namespace ombrel {

class AndroidHelper {
public:
    AndroidHelper() = delete;

    /// A new local reference. An empty value counts as an empty text; an empty map, and a kind that the platform side
    /// has no object for, give null.
    static jobject transformToJObject(JNIEnv& env, const Variant& value);
    /// Releases the local reference. Longs arrive as doubles; null, and an object of an unknown class, as no value.
    static Variant transformToValue(JNIEnv& env, jobject object);
};

} // namespace ombrel

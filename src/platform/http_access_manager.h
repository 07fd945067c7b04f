// Downloads zip archives and unpacks them into a folder, off the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/base/variant.h"

namespace ombrel {

class HttpAccessManager {
public:
    /// Carries the percentage done.
    static constexpr const char* kProgressEvent = "downloadProgress";

    /// Posts a custom event at once.
    static void postNotification(const std::string& name, const Variant& value = "");
};

} // namespace ombrel

// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace ombrel {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Gives the object back through the library's own function.
template <class T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

} // namespace ombrel

// Two-phase construction: an object is owned before it is initialised, so it can hand out weak pointers to itself.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace ombrel {

/// A new `T` on which `initializer` (a member function or any callable) succeeded, or null.
template <class T, class Initializer, class... Args>
std::shared_ptr<T> makeWith(Initializer initializer, Args&&... args) {
    auto object = std::make_shared<T>();
    return std::invoke(initializer, *object, std::forward<Args>(args)...) ? object : nullptr;
}

/// A new `T` whose `init(args...)` succeeded, or null.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return makeWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

} // namespace ombrel

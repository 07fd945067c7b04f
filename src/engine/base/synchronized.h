// A value that several threads use, and that can be reached only under its lock.
#pragma once

#include <mutex>

namespace ombrel {

template <class T>
class Synchronized {
public:
    /// Points to the value, and holds the lock for as long as it exists.
    class Access {
    public:
        explicit Access(Synchronized& owner) : guard(owner.mutex), value(owner.value) {}

        T& operator*() const { return value; }
        T* operator->() const { return &value; }

    private:
        std::scoped_lock<std::mutex> guard;
        T& value;
    };

    Access lock() { return Access(*this); }

private:
    std::mutex mutex;
    T value{};
};

} // namespace ombrel

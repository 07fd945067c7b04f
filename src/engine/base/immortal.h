// Storage for the process-wide managers.
#pragma once

namespace ombrel {

/// The one `T` of the process, made on first use. It is never destroyed, so threads that outlive main() can use it.
template <class T>
T& immortal() {
    static union Holder {
        Holder() : object() {}
        ~Holder() {}
        T object;
    } holder;
    return holder.object;
}

} // namespace ombrel

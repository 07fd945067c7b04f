// The one port through which the game calls the platform side that hosts it.
#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/variant.h"

namespace ombrel {

/// A static method of the platform side. The class is named without its package; the signature is JNI's.
struct HostMethod {
    std::string_view className;
    std::string_view name;
    std::string_view signature;

    /// As "Class.method".
    std::string getFullName() const { return std::string(className) + "." + std::string(name); }

    auto operator<=>(const HostMethod&) const = default;
};

/// What stands behind the port. It is called on any thread, and what it has to report later it reports by calling the
/// native callbacks of the bridges.
///
/// Values cross as variants: a string array is a list, a byte array a string, and a null reference an empty value.
class Host {
public:
    /// Null takes the host away, after which every method is missing.
    static void setCurrent(std::shared_ptr<Host> host);
    static std::shared_ptr<Host> getCurrent();

    virtual ~Host() = default;

    virtual bool has(const HostMethod& method) = 0;
    /// The method's result; empty when it has none, is missing or has failed.
    virtual Variant call(const HostMethod& method, const VariantList& arguments) = 0;
};

/// One class of the current host, as its bridge sees it.
class HostClass {
public:
    constexpr explicit HostClass(std::string_view name) : className(name) {}

    bool has(std::string_view name, std::string_view signature) const;
    /// A missing method answers an empty value, which reads as false, 0 or no text.
    Variant call(std::string_view name, std::string_view signature = "()V", const VariantList& arguments = {}) const;

private:
    std::string_view className;
};

/// The texts as an argument for a string array.
VariantList toStringArray(const std::vector<std::string>& texts);

} // namespace ombrel

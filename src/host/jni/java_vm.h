// The Java VM that has loaded the library, and the platform side's classes in it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <jni.h>

namespace ombrel::jni {

inline constexpr jint kVersion = JNI_VERSION_1_6;

/// Safe on any thread, once `connect` has returned.
class Vm {
public:
    static Vm& getInstance();

    /// Looks the platform classes up now, because a thread that Java did not start may not see their class loader.
    void connect(JNIEnv& env);
    /// The calling thread's environment; null when the VM refuses it. A thread stays attached until it ends.
    JNIEnv* getEnv() const;
    /// A platform class by its name without the package; null when the platform side lacks it.
    jclass getClass(std::string_view name) const;
    /// A static method of a platform class; null, with one log line, when it is missing.
    jmethodID getMethod(JNIEnv& env, std::string_view className, std::string_view name,
                        std::string_view signature) const;

private:
    JavaVM* vm = nullptr;
    std::map<std::string, jclass, std::less<>> classes;
};

/// Releases the local references that are made while it exists.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& value);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { close(nullptr); }

    /// Releases them now, and answers a reference to `result` in the enclosing frame.
    jobject close(jobject result);

private:
    JNIEnv& env;
    bool open;
};

/// Answers whether a Java exception was pending.
bool clearException(JNIEnv& env);

// JNI's own functions for UTF-8 speak a dialect of it, which breaks at U+0000 and outside the basic plane.

jstring toJavaString(JNIEnv& env, std::string_view text);
/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);
jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes);

} // namespace ombrel::jni

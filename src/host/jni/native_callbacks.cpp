// Binds the native methods of the platform classes to the bridges' callbacks.
#include "host/jni/native_callbacks.h"

#include <initializer_list>

#include "engine/base/log.h"
#include "host/jni/android_helper.h"
#include "host/jni/java_vm.h"
#include "platform/admob_reward_bridge.h"
#include "platform/alert_bridge.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/interstitial_bridge.h"
#include "platform/ump_bridge.h"

namespace ombrel::jni {
namespace {

/// How a callback's parameter of type `T` is declared in Java, arrives, and is read.
template <class T>
struct Parameter;

// The part that the primitive kinds share: the JNI type, its signature letter, and a plain cast.
// For bool the cast turns any jboolean other than 0 into true.
template <class T, class JavaType, char kCode>
struct PrimitiveParameter {
    using Java = JavaType;
    // The closing 0 makes it a C string, which native can append to the signature.
    static constexpr char kType[] = {kCode, 0};
    static T read(JNIEnv& /*env*/, Java value) { return static_cast<T>(value); }
};

// The specializations are the full list of parameter types that a callback may have. The general
// template is only declared, so a callback with another type does not compile until one is added
// for it.
template <>
struct Parameter<bool> : PrimitiveParameter<bool, jboolean, 'Z'> {};
template <>
struct Parameter<int> : PrimitiveParameter<int, jint, 'I'> {};
template <>
struct Parameter<float> : PrimitiveParameter<float, jfloat, 'F'> {};

template <>
struct Parameter<const std::string&> {
    using Java = jstring;
    static constexpr char kType[] = "Ljava/lang/String;";
    // Returns by value although the callback takes a reference; the temporary lives until the
    // callback has returned, so a callback that needs the text longer has to copy it.
    static std::string read(JNIEnv& env, Java text) { return fromJavaString(env, text); }
};

template <>
struct Parameter<const Variant&> {
    using Java = jobject;
    static constexpr char kType[] = "Ljava/lang/Object;";
    static Variant read(JNIEnv& env, Java object) {
        OMBREL_LOG("バリューオブジェクト変換前です");
        // The conversion releases the local reference, so object must not be used after this line.
        Variant value = AndroidHelper::transformToValue(env, object);
        OMBREL_LOG("バリューオブジェクト変換後です");
        return value;
    }
};

template <>
struct Parameter<const std::vector<std::uint8_t>&> {
    using Java = jbyteArray;
    static constexpr char kType[] = "[B";
    static std::vector<std::uint8_t> read(JNIEnv& env, Java array) {
        // A null array and an empty one both arrive as an empty vector.
        std::vector<std::uint8_t> bytes(array ? env.GetArrayLength(array) : 0);
        if (!bytes.empty())
            env.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
        return bytes;
    }
};

// Owns its texts, because the signature is put together at run time and JNI is handed bare
// pointers into it.
struct NativeMethod {
    std::string name;
    std::string signature;
    void* entry;
};

// The function that the VM calls, one instance for each callback. The leading parameters are those
// of a static native method; the rest are the Java forms of the callback's own. C++ leaves open
// the order in which the arguments are read, so one read must not depend on another.
template <auto callback, class... Types>
void JNICALL enter([[maybe_unused]] JNIEnv* env, jclass /*owner*/, typename Parameter<Types>::Java... arguments) {
    callback(Parameter<Types>::read(*env, arguments)...);
}

/// The Java signature follows from the callback's own, so that the two cannot drift apart.
template <auto callback>
NativeMethod native(const char* name) {
    // The lambda is called with the callback only to deduce its parameter types. A callback that
    // takes an int and a const std::string& gives "(ILjava/lang/String;)V". Only functions that
    // return void fit, which is why the V is fixed.
    return [name]<class... Types>(void (*)(Types...)) -> NativeMethod {
        return {name, (std::string("(") + ... + Parameter<Types>::kType) + ")V",
                reinterpret_cast<void*>(&enter<callback, Types...>)};
    }(callback);
}

void registerClass(JNIEnv& env, const char* className, std::initializer_list<NativeMethod> methods) {
    const jclass owner = Vm::getInstance().getClass(className);
    // A copy, because the elements of an initializer_list are const, while data() on a string that
    // is not const gives the plain char pointer that some jni.h versions ask for.
    for (NativeMethod method : methods) {
        const JNINativeMethod binding{method.name.data(), method.signature.data(), method.entry};
        if (owner)
            env.RegisterNatives(owner, &binding, 1);
        // The exception is cleared first, so that the next registration can go ahead.
        if (clearException(env) || !owner)
            OMBREL_LOG("The platform side lacks the callback %s.%s%s", className, binding.name, binding.signature);
    }
}

} // namespace

void registerNativeCallbacks(JNIEnv& env) {
    // Needs the classes from Vm::connect; before that, every callback would be logged as lacking.
    // The names in quotes must match the Java declarations, since only the signatures are derived.
    registerClass(env, "AdmobRewardBridge",
                  {native<AdmobRewardBridge::didStart>("didStart"), native<AdmobRewardBridge::didClose>("didClose"),
                   native<AdmobRewardBridge::didFail>("didFail")});
    registerClass(env, "AlertBridge", {native<native_plugin::AlertBridge::alertClosedCPP>("alertClosedCPP")});
    registerClass(env, "BannerBridge", {native<BannerBridge::callbackConfigure>("callbackConfigure")});
    registerClass(env, "InterstitialBridge",
                  {native<InterstitialBridge::didClose>("didClose"),
                   native<InterstitialBridge::didLoadedAppOpen>("didLoadedAppOpen"),
                   native<InterstitialBridge::didCloseAppOpen>("didCloseAppOpen")});
    registerClass(env, "UMPBridge", {native<UMPBridge::formCallback>("formCallback")});
    registerClass(env, "FireBaseBridge",
                  {
                      native<FireBaseBridge::gotConnected>("gotConnected"),
                      native<FireBaseBridge::completeFetchAndActivate>("completeFetchAndActivate"),
                      native<FireBaseBridge::gotValue>("gotValue"),
                      native<FireBaseBridge::removedValue>("removedValue"),
                      native<FireBaseBridge::finishedUpdateChildren>("finishedUpdateChildren"),
                      native<FireBaseBridge::finishedTransaction>("finishedTransaction"),
                      native<FireBaseBridge::gotURL>("gotURL"),
                      native<FireBaseBridge::gotProgress>("gotProgress"),
                      native<FireBaseBridge::gotFile>("gotFile"),
                      native<FireBaseBridge::detectChildAdded>("detectChildAdded"),
                      native<FireBaseBridge::detectChildRemoved>("detectChildRemoved"),
                      native<FireBaseBridge::detectChildChanged>("detectChildChanged"),
                      native<FireBaseBridge::detectChildMoved>("detectChildMoved"),
                      native<FireBaseBridge::detectValueChanged>("detectValueChanged"),
                  });
}

} // namespace ombrel::jni

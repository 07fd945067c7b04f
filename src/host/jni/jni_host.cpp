// Answers the bridges by calling the platform classes in a Java VM.
#include "host/jni/jni_host.h"

#include <vector>

#include "engine/base/log.h"
#include "host/jni/android_helper.h"
#include "host/jni/java_vm.h"
#include "host/jni/native_callbacks.h"

namespace ombrel {
namespace {

// Turns a HostMethod and its variants into a static Java call. The JNI signature drives the work:
// call walks its parameter types, converts one argument for each, and lets the result type choose
// the JNI function. Local references made on the way belong to one frame for the call, and the
// result leaves as a Variant.
constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr std::string_view kStringArrayType = "[Ljava/lang/String;";

/// Takes the first type off a list of them.
std::string_view takeType(std::string_view& types) {
    const auto element = types.find_first_not_of('[');
    // For "[Ljava/lang/String;I)V" the first character after the brackets is L, so the type runs
    // to the semicolon and "I)V" remains. For "I)V" it is the single letter I.
    const std::string_view type = types.substr(0, (types[element] == 'L' ? types.find(';') : element) + 1);
    types.remove_prefix(type.size());
    return type;
}

jobjectArray toJavaStrings(JNIEnv& env, const VariantList& texts) {
    const jclass stringClass = env.FindClass("java/lang/String");
    if (jni::clearException(env)) {
        OMBREL_LOG("そんなのねえよばか");
        return nullptr;
    }
    const auto size = static_cast<jsize>(texts.size());
    const jobjectArray array = env.NewObjectArray(size, stringClass, nullptr);
    if (jni::clearException(env))
        return nullptr;
    for (jsize i = 0; i < size; ++i) {
        // The array keeps its own reference to the text, so each round can release its local one
        // and a long list does not pile them up.
        const jni::LocalFrame frame(env);
        env.SetObjectArrayElement(array, i, jni::toJavaString(env, texts[i].asString()));
        // A text that could not be stored leaves its element null, and the next round starts with
        // no exception pending.
        jni::clearException(env);
    }
    return array;
}

jvalue toArgument(JNIEnv& env, std::string_view type, const Variant& value) {
    if (type == "Z")
        return {.z = value.asBool()};
    if (type == "I")
        return {.i = value.asInt()};
    if (type == "F")
        return {.f = value.asFloat()};
    if (type == kStringType)
        return {.l = value.isNull() ? nullptr : jni::toJavaString(env, value.asString())};
    if (type == kStringArrayType)
        return {.l = toJavaStrings(env, value.asList())};
    return {.l = AndroidHelper::transformToJObject(env, value)};
}

/// Leaves the method's exception pending.
Variant invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view resultType, const jvalue* arguments) {
    if (resultType == "Z")
        return env.CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (resultType == "I")
        return env.CallStaticIntMethodA(owner, method, arguments);
    if (resultType == "F")
        return env.CallStaticFloatMethodA(owner, method, arguments);
    if (resultType == "D")
        return env.CallStaticDoubleMethodA(owner, method, arguments);
    if (resultType == kStringType) {
        const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
        // Tests for the exception before touching the text, since reading a string is not allowed
        // while one is pending.
        return env.ExceptionCheck() || !text ? Variant() : jni::fromJavaString(env, text);
    }
    env.CallStaticVoidMethodA(owner, method, arguments);
    return {};
}

} // namespace

void JniHost::install(JNIEnv& env) {
    // The order matters: registration looks its classes up in the Vm that connect fills, and the
    // host is in place before the callbacks are bound.
    jni::Vm::getInstance().connect(env);
    Host::setCurrent(std::make_shared<JniHost>());
    jni::registerNativeCallbacks(env);
}

bool JniHost::has(const HostMethod& method) {
    const auto& vm = jni::Vm::getInstance();
    JNIEnv* env = vm.getEnv();
    return env && vm.getMethod(*env, method.className, method.name, method.signature);
}

Variant JniHost::call(const HostMethod& method, const VariantList& arguments) {
    const auto& vm = jni::Vm::getInstance();
    JNIEnv* env = vm.getEnv();
    const jmethodID id = env ? vm.getMethod(*env, method.className, method.name, method.signature) : nullptr;
    if (!id)
        return {};

    // The VM has just vouched for the signature, so it is well formed.
    const jni::LocalFrame frame(*env);
    std::vector<jvalue> values;
    std::string_view types = method.signature.substr(1);
    while (!types.starts_with(')'))
        values.push_back(toArgument(*env, takeType(types), arguments[values.size()]));

    // The loop stops at the closing bracket, so the rest after it is the result type: "Z" for
    // "(I)Z".
    Variant result = invoke(*env, vm.getClass(method.className), id, types.substr(1), values.data());
    if (!jni::clearException(*env))
        return result;
    OMBREL_LOG("%s threw an exception", method.getFullName().c_str());
    return {};
}

} // namespace ombrel

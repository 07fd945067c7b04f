// Converts variants to the platform side's objects and back.
#include "host/jni/android_helper.h"

#include "core/value_helper.h"
#include "engine/base/log.h"
#include "host/jni/java_vm.h"

namespace ombrel {
namespace {

// Converts variants to Java objects and back through JNI, recursing through lists and maps. On the
// way out, toJava boxes plain values with static methods of ValueToObjectBridge and fills an
// ArrayList or a HashMap; on the way in, fromJava tests the object's class and unboxes it. Local
// frames at each level keep references from piling up. transformToJObject gives its caller a local
// reference or null, whereas transformToValue uses up the reference it is given.
constexpr char kBoxingClass[] = "ValueToObjectBridge";
constexpr char kListClass[] = "java/util/ArrayList";
constexpr char kMapClass[] = "java/util/HashMap";

/// Calls an instance method through the JNI function for its result type. An exception gives 0 or null.
template <class Result>
Result invoke(JNIEnv& env, Result (JNIEnv::*function)(jobject, jmethodID, ...), jobject object, const char* name,
              const char* signature, auto... arguments) {
    // A null object gives an empty result, so calls can be chained without a check after each, as
    // fromJavaMap does.
    if (!object)
        return {};
    const jclass type = env.GetObjectClass(object);
    const jmethodID method = env.GetMethodID(type, name, signature);
    env.DeleteLocalRef(type);
    // A method that is not found leaves an exception pending too, so the clearing below serves
    // both cases. Without it, the next JNI calls would run with an exception pending.
    const Result result = method ? (env.*function)(object, method, arguments...) : Result{};
    return jni::clearException(env) ? Result{} : result;
}

jobject invokeForObject(JNIEnv& env, jobject object, const char* name, const char* signature, auto... arguments) {
    return invoke(env, &JNIEnv::CallObjectMethod, object, name, signature, arguments...);
}

jobject box(JNIEnv& env, const char* name, const char* signature, jvalue argument) {
    const auto& vm = jni::Vm::getInstance();
    const jmethodID method = vm.getMethod(env, kBoxingClass, name, signature);
    if (!method) {
        OMBREL_LOG("残念でした。メソッドがありません");
        return nullptr;
    }
    // The "A" form takes an array of jvalue; every boxing method has one parameter, so the address
    // of one value will do.
    const jobject boxed = env.CallStaticObjectMethodA(vm.getClass(kBoxingClass), method, &argument);
    return jni::clearException(env) ? nullptr : boxed;
}

jobject boxText(JNIEnv& env, const std::string& text) {
    OMBREL_LOG("Stringを変換します %s", text.c_str());
    // The text crosses as a byte array, because JNI's own string functions expect modified UTF-8.
    return box(env, "transSafeString", "([B)Ljava/lang/Object;", {.l = jni::toJavaBytes(env, text)});
}

jobject createCollection(JNIEnv& env, const char* className, std::size_t capacity) {
    const jclass type = env.FindClass(className);
    // Calls the constructor that takes an initial capacity, so filling an ArrayList to its known
    // size need not grow it.
    const jobject collection =
        env.NewObject(type, env.GetMethodID(type, "<init>", "(I)V"), static_cast<jint>(capacity));
    return jni::clearException(env) ? nullptr : collection;
}

jobject toJavaList(JNIEnv& env, const VariantList& list) {
    const jobject result = createCollection(env, kListClass, list.size());
    for (const auto& element : list) {
        // Frees the element's references on each turn; otherwise a long list could fill the table
        // of local references. The list itself was made outside the frame and stays valid.
        const jni::LocalFrame frame(env);
        invoke(env, &JNIEnv::CallBooleanMethod, result, "add", "(Ljava/lang/Object;)Z",
               AndroidHelper::transformToJObject(env, element));
    }
    return result;
}

jobject toJavaMap(JNIEnv& env, const VariantMap& map) {
    // An empty map becomes null, while an empty list becomes an empty ArrayList.
    if (map.empty())
        return nullptr;
    const jobject result = createCollection(env, kMapClass, map.size());
    for (const auto& [key, value] : map) {
        // Covers the key, the value and the previous value that put returns.
        const jni::LocalFrame frame(env);
        const jobject javaKey = AndroidHelper::transformToJObject(env, key);
        const jobject javaValue = AndroidHelper::transformToJObject(env, value);
        // A null key or value is only logged and is still put, which a HashMap allows.
        if (!javaKey)
            OMBREL_LOG("keystがnull");
        if (!javaValue)
            OMBREL_LOG("valueobjがnull %s", ValueHelper::getDumpString(value).c_str());
        invokeForObject(env, result, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", javaKey,
                        javaValue);
    }
    return result;
}

jobject toJava(JNIEnv& env, const Variant& value) {
    using enum Variant::Kind;
    switch (value.getKind()) {
    // A Bool takes the same path as an Int and is boxed by transInt.
    case Bool:
    case Int:
        OMBREL_LOG("intをlongに変換します%d", value.asInt());
        return box(env, "transInt", "(I)Ljava/lang/Object;", {.i = value.asInt()});
    case Float:
        return box(env, "transFloat", "(F)Ljava/lang/Object;", {.f = value.asFloat()});
    case Double:
        return box(env, "transDouble", "(D)Ljava/lang/Object;", {.d = value.asDouble()});
    // A null variant is boxed as text too and does not become a Java null by itself.
    case None:
    case String:
        return boxText(env, value.asString());
    case List:
        return toJavaList(env, value.asList());
    case Map:
        return toJavaMap(env, value.asMap());
    // These kinds, like Unsigned below, have no Java form here and become null.
    case Byte:
    case IntMap:
        OMBREL_LOG("何もしない要員 %s", ValueHelper::getDumpString(value).c_str());
        break;
    case Unsigned:
        break;
    }
    return nullptr;
}

bool isA(JNIEnv& env, jobject object, const char* className) {
    const jni::LocalFrame frame(env);
    // JNI counts null as an instance of every class, so null has to be ruled out first.
    return object && env.IsInstanceOf(object, env.FindClass(className));
}

VariantList fromJavaList(JNIEnv& env, jobject list) {
    OMBREL_LOG("Arrayクラスです");
    VariantList result;
    // The size is read once. No frame is needed in the loop, because transformToValue deletes each
    // element's reference.
    for (jint i = 0, size = invoke(env, &JNIEnv::CallIntMethod, list, "size", "()I"); i < size; ++i)
        result.push_back(
            AndroidHelper::transformToValue(env, invokeForObject(env, list, "get", "(I)Ljava/lang/Object;", i)));
    return result;
}

VariantMap fromJavaMap(JNIEnv& env, jobject map) {
    const jobject keySet = invokeForObject(env, map, "keySet", "()Ljava/util/Set;");
    // Copies the keys into an array, which can be walked by index without a Java iterator.
    const auto keys = static_cast<jobjectArray>(invokeForObject(env, keySet, "toArray", "()[Ljava/lang/Object;"));
    VariantMap result;
    for (jsize i = 0, size = keys ? env.GetArrayLength(keys) : 0; i < size; ++i) {
        const jni::LocalFrame frame(env);
        const jobject key = env.GetObjectArrayElement(keys, i);
        // Entries whose key is not a string are left out; the cast to jstring below relies on this
        // test.
        if (!isA(env, key, "java/lang/String"))
            continue;
        const jobject value = invokeForObject(env, map, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", key);
        result.set(jni::fromJavaString(env, static_cast<jstring>(key)), AndroidHelper::transformToValue(env, value));
    }
    return result;
}

std::string getClassName(JNIEnv& env, jobject object) {
    const jobject name = invokeForObject(env, env.GetObjectClass(object), "getName", "()Ljava/lang/String;");
    return jni::fromJavaString(env, static_cast<jstring>(name));
}

Variant fromJava(JNIEnv& env, jobject object) {
    const jni::LocalFrame frame(env);
    // A Long becomes a double, which is exact only up to 2^53: 9007199254740993 comes out as
    // 9007199254740992.
    if (isA(env, object, "java/lang/Long"))
        return static_cast<double>(invoke(env, &JNIEnv::CallLongMethod, object, "longValue", "()J"));
    if (isA(env, object, "java/lang/Double"))
        return invoke(env, &JNIEnv::CallDoubleMethod, object, "doubleValue", "()D");
    if (isA(env, object, "java/lang/Boolean"))
        return invoke(env, &JNIEnv::CallBooleanMethod, object, "booleanValue", "()Z") != JNI_FALSE;
    if (isA(env, object, "java/lang/String"))
        return jni::fromJavaString(env, static_cast<jstring>(object));
    // Subclasses of ArrayList and HashMap pass as well, but other kinds of List or Map do not. Any
    // class not tested here ends in the log and a null variant.
    if (isA(env, object, kListClass))
        return fromJavaList(env, object);
    if (isA(env, object, kMapClass))
        return fromJavaMap(env, object);
    OMBREL_LOG("不明のクラスです。これが呼ばれたらおかしい。%s", getClassName(env, object).c_str());
    return {};
}

} // namespace

jobject AndroidHelper::transformToJObject(JNIEnv& env, const Variant& value) {
    if (value.isNull())
        OMBREL_LOG("%s value is null!", __func__);
    OMBREL_LOG("%s start", __func__);
    jni::LocalFrame frame(env);
    // Closing the frame frees what the conversion left behind and carries the result over to the
    // caller's frame.
    return frame.close(toJava(env, value));
}

Variant AndroidHelper::transformToValue(JNIEnv& env, jobject object) {
    OMBREL_LOG("start : %s", __func__);
    if (!object) {
        OMBREL_LOG("オブジェクトなし");
        return {};
    }
    Variant value = fromJava(env, object);
    // The caller must not use the object after this call. Deleting it here is what lets
    // fromJavaList pass its elements straight in.
    env.DeleteLocalRef(object);
    return value;
}

} // namespace ombrel

// The Java VM that has loaded the library, and the platform side's classes in it.
#include "host/jni/java_vm.h"

#include <array>
#include <utility>
#include <vector>

#include "core/common.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace ombrel::jni {
namespace {

// Looks up the platform classes when connect runs, keeps them as global references in a map, and
// answers later questions about classes, static methods and the calling thread's environment from
// there. connect has to come first, because getEnv goes through the VM pointer that it stores.
// Afterwards the code here only reads the map, so threads can share it without a lock. The free
// functions carry text and bytes across, and those that make Java objects clear a failure's
// exception and answer null.
constexpr char kPackage[] = "com/example/ombrel/";
constexpr std::array kClassNames{"AdmobRewardBridge",  "AlertBridge",        "BannerBridge",
                                 "FireBaseBridge",     "InterstitialBridge", "NativeBridge",
                                 "NotificationBridge", "UMPBridge",          "ValueToObjectBridge"};
constexpr jint kFrameCapacity = 16;

/// Keeps a native thread attached to the VM. As a daemon, so that the VM never waits for it.
class Attachment {
public:
    // When the VM refuses the thread, env stays null, and the destructor then has nothing to
    // detach.
    explicit Attachment(JavaVM& value) : vm(value) { vm.AttachCurrentThreadAsDaemon(&env, nullptr); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
        if (env)
            vm.DetachCurrentThread();
    }

    JNIEnv* getEnv() const { return static_cast<JNIEnv*>(env); }

private:
    JavaVM& vm;
    void* env = nullptr;
};

} // namespace

Vm& Vm::getInstance() {
    return immortal<Vm>();
}

void Vm::connect(JNIEnv& env) {
    env.GetJavaVM(&vm);
    for (const std::string name : kClassNames) {
        // One frame for each name lets go of the local class reference at the end of the round;
        // the global reference outlives it.
        const LocalFrame frame(env);
        const jclass found = env.FindClass((kPackage + name).c_str());
        // A failed lookup leaves an exception pending, which has to go before the next FindClass.
        // The name gets no entry, so getClass answers null for it.
        if (!clearException(env))
            classes[name] = static_cast<jclass>(env.NewGlobalRef(found));
    }
}

JNIEnv* Vm::getEnv() const {
    // Threads that are already attached, Java's own among them, end here, so no Attachment ever
    // detaches them.
    if (void* env = nullptr; vm->GetEnv(&env, kVersion) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // Made on a native thread's first visit and destroyed when that thread ends, which detaches
    // it.
    thread_local const Attachment attachment(*vm);
    return attachment.getEnv();
}

jclass Vm::getClass(std::string_view name) const {
    const auto entry = classes.find(name);
    return entry != classes.end() ? entry->second : nullptr;
}

jmethodID Vm::getMethod(JNIEnv& env, std::string_view className, std::string_view name,
                        std::string_view signature) const {
    // JNI wants null-terminated text, which a string_view does not promise.
    const std::string methodName(name);
    const std::string methodSignature(signature);
    const jclass owner = getClass(className);
    const jmethodID method =
        owner ? env.GetStaticMethodID(owner, methodName.c_str(), methodSignature.c_str()) : nullptr;
    if (!method) {
        clearException(env);
        OMBREL_LOG("The platform side lacks %s.%s%s", std::string(className).c_str(), methodName.c_str(),
                   methodSignature.c_str());
    }
    return method;
}

LocalFrame::LocalFrame(JNIEnv& value) : env(value), open(env.PushLocalFrame(kFrameCapacity) == JNI_OK) {
    // A failed push leaves an exception and no frame, so open stays false and close pops nothing.
    if (!open)
        clearException(env);
}

jobject LocalFrame::close(jobject result) {
    // The exchange lets only the first close pop. Without it, the destructor after an explicit
    // close would pop the caller's frame.
    return std::exchange(open, false) ? env.PopLocalFrame(result) : result;
}

bool clearException(JNIEnv& env) {
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionClear();
    return true;
}

jstring toJavaString(JNIEnv& env, std::string_view text) {
    const std::wstring wide = Common::convertUTF8ToWstring(text);
    const std::vector<jchar> units(wide.begin(), wide.end());
    const jstring result = env.NewString(units.data(), static_cast<jsize>(units.size()));
    return clearException(env) ? nullptr : result;
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return Common::convertWstringToUTF8(std::wstring(units.begin(), units.end()));
}

jbyteArray toJavaBytes(JNIEnv& env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = env.NewByteArray(length);
    if (clearException(env))
        return nullptr;
    env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace ombrel::jni

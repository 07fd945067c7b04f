// The game as a shared library, which a Java platform side loads.
#include <string>
#include <vector>

#include <jni.h>
#include <syslog.h>

#include "app/launch.h"
#include "host/jni/java_vm.h"
#include "host/jni/jni_host.h"

using namespace ombrel;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, jni::kVersion) != JNI_OK)
        return JNI_ERR;
    syslog(LOG_DEBUG, "Ombrel has been loaded");
    JniHost::install(*static_cast<JNIEnv*>(env));
    return jni::kVersion;
}

/// `static native int run(String[] options)` of the class Launcher: plays, with the calling thread as the main thread.
/// The options are the program's, but the language and the kind of device are asked of the platform side.
extern "C" JNIEXPORT jint JNICALL Java_com_example_ombrel_Launcher_run(JNIEnv* env, jclass /*owner*/,
                                                                       jobjectArray options) {
    std::vector<std::string> words{"ombrel"};
    for (jsize i = 0, count = options ? env->GetArrayLength(options) : 0; i < count; ++i) {
        const jni::LocalFrame frame(*env);
        words.push_back(jni::fromJavaString(*env, static_cast<jstring>(env->GetObjectArrayElement(options, i))));
    }
    std::vector<const char*> arguments;
    arguments.reserve(words.size());
    for (const auto& word : words)
        arguments.push_back(word.c_str());
    return play(static_cast<int>(arguments.size()), arguments.data(),
                [](const LaunchOptions&) { return Host::getCurrent(); });
}

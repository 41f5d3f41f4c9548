#include "platform/jni/JniBridge.h"

#include "engine/core/Log.h"

#if RUINFIELD_HAS_JNI
#include <jni.h>

#include <mutex>

namespace {

// Shared by all bridges. It stays null when the VM did not start, and env() then returns null.
JavaVM* g_vm = nullptr;

// Java strings cross as modified UTF-8 through GetStringUTFChars, which mangles characters
// outside the basic plane; go through UTF-16 instead.
jstring toJava(JNIEnv* env, const std::string& s) {
    std::u16string u;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A byte that starts no sequence, or one whose sequence is cut off by the end of the text,
        // becomes U+FFFD and moves the loop on by one byte.
        char32_t cp = 0xfffd;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1f) << 6) | (s[i + 1] & 0x3f);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp =
                ((c & 0x07) << 18) | ((s[i + 1] & 0x3f) << 12) | ((s[i + 2] & 0x3f) << 6) | (s[i + 3] & 0x3f);
            n = 4;
        }
        i += n;
        if (cp >= 0x10000) {
            // A character above the basic plane takes two units: U+1F600 less 0x10000 is 0xF600,
            // which gives D83D from the upper ten bits and DE00 from the lower ten.
            cp -= 0x10000;
            u += static_cast<char16_t>(0xd800 + (cp >> 10));
            u += static_cast<char16_t>(0xdc00 + (cp & 0x3ff));
        } else {
            u += static_cast<char16_t>(cp);
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string fromJava(JNIEnv* env, jstring js) {
    if (!js) return {};
    const jsize len = env->GetStringLength(js);
    const jchar* chars = env->GetStringChars(js, nullptr);
    std::string out;
    for (jsize i = 0; i < len; ++i) {
        char32_t cp = chars[i];
        if (cp >= 0xd800 && cp < 0xdc00 && i + 1 < len) {
            // Joins the two units again: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra step keeps the second unit from being written on its own.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (chars[i + 1] - 0xdc00);
            ++i;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }
    env->ReleaseStringChars(js, chars);
    return out;
}

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. A thread the VM
// does not know yet is attached first.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    if (!g_vm) return nullptr;
    if (g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8) == JNI_EDETACHED)
        g_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
    return e;
}

// Turns a pending Java exception into a JavaException with Java's own text.
void rethrow(JNIEnv* e) {
    jthrowable t = e->ExceptionOccurred();
    if (!t) return;
    // Most JNI calls are not allowed while an exception is pending, so it is cleared before
    // toString is looked up and called.
    e->ExceptionClear();
    std::string message = "java exception";
    jclass cls = e->GetObjectClass(t);
    if (jmethodID toString = e->GetMethodID(cls, "toString", "()Ljava/lang/String;")) {
        auto js = static_cast<jstring>(e->CallObjectMethod(t, toString));
        // toString can throw as well; the default message then stands and the second exception is
        // dropped.
        if (!e->ExceptionCheck()) message = fromJava(e, js);
        e->ExceptionClear();
        e->DeleteLocalRef(js);
    }
    e->DeleteLocalRef(cls);
    e->DeleteLocalRef(t);
    throw JavaException(message);
}

// Runs on whichever Java thread called send, which need not be the thread that uses the bridge.
void JNICALL nativeSend(JNIEnv* e, jclass, jstring object, jstring method, jstring argument) {
    deliverJavaMessage(fromJava(e, object), fromJava(e, method), fromJava(e, argument));
}

}  // namespace

bool jniAvailable() {
    return true;
}

JniBridge::JniBridge(std::string classPath) : classPath_(std::move(classPath)) {
    static std::once_flag once;
    // Later bridges share the first one's VM, so their class path has no effect on it. A failed
    // start is not tried again: the lambda returns normally and the flag counts as done.
    std::call_once(once, [this] {
        std::string option = "-Djava.class.path=" + classPath_;
        JavaVMOption options[1];
        options[0].optionString = option.data();
        options[0].extraInfo = nullptr;
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
            g_vm = nullptr;
            engine::Log::error("the Java VM did not start");
        }
    });
}

JniBridge::~JniBridge() {
    if (JNIEnv* e = env(); e && object_) e->DeleteGlobalRef(static_cast<jobject>(object_));
}

void JniBridge::create(const std::string& className) {
    JNIEnv* e = env();
    if (!e) throw JavaException("no Java VM");
    // Answers from Java come through this native.
    if (jclass messages = e->FindClass("com/ruinfield/platform/EngineMessages")) {
        JNINativeMethod m{const_cast<char*>("send"),
                          const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                          reinterpret_cast<void*>(&nativeSend)};
        e->RegisterNatives(messages, &m, 1);
        e->DeleteLocalRef(messages);
    }
    // Covers both a missing EngineMessages class and a failed registration, since each leaves an
    // exception pending.
    rethrow(e);
    std::string path = className;
    for (char& c : path)
        if (c == '.') c = '/';
    jclass cls = e->FindClass(path.c_str());
    rethrow(e);
    jmethodID ctor = e->GetMethodID(cls, "<init>", "()V");
    rethrow(e);
    jobject o = e->NewObject(cls, ctor);
    e->DeleteLocalRef(cls);
    rethrow(e);
    // A local reference holds only for this thread and native frame; the global one keeps the
    // object alive until the destructor deletes it.
    object_ = e->NewGlobalRef(o);
    e->DeleteLocalRef(o);
}

JavaValue JniBridge::call(const std::string& method, const std::vector<JavaValue>& args, JavaResult result) {
    JNIEnv* e = env();
    if (!e || !object_) throw JavaException("java.lang.NullPointerException: no Java object");
    auto self = static_cast<jobject>(object_);
    // The signature must match the Java method exactly. A bool and a string with a Boolean result
    // give "(ZLjava/lang/String;)Z".
    std::string sig = "(";
    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        if (auto* b = std::get_if<bool>(&a)) {
            sig += "Z";
            values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (auto* s = std::get_if<std::string>(&a)) {
            sig += "Ljava/lang/String;";
            values[i].l = toJava(e, *s);
            locals.push_back(values[i].l);
        } else if (std::holds_alternative<JavaActivity>(a)) {
            sig += "Ljava/lang/Object;";  // the desktop has no activity: Java sees null
            values[i].l = nullptr;
        } else {
            // Any other kind of value goes over as a null String.
            sig += "Ljava/lang/String;";
            values[i].l = nullptr;
        }
    }
    sig += ")";
    sig += result == JavaResult::Void ? "V" : result == JavaResult::Boolean ? "Z" : "Ljava/lang/String;";
    jclass cls = e->GetObjectClass(self);
    jmethodID id = e->GetMethodID(cls, method.c_str(), sig.c_str());
    e->DeleteLocalRef(cls);
    // On a thread attached from native code no return to Java frees local references, so the
    // strings made here are deleted by hand on both ways out.
    auto cleanup = [&] {
        for (jobject l : locals) e->DeleteLocalRef(l);
    };
    if (!id) {
        cleanup();
        // A failed lookup normally leaves NoSuchMethodError pending, so this throws; the line
        // below serves when nothing is pending.
        rethrow(e);
        throw JavaException("java.lang.NoSuchMethodError: " + method + sig);
    }
    JavaValue out;
    if (result == JavaResult::Void) {
        e->CallVoidMethodA(self, id, values.data());
    } else if (result == JavaResult::Boolean) {
        out = e->CallBooleanMethodA(self, id, values.data()) == JNI_TRUE;
    } else {
        auto js = static_cast<jstring>(e->CallObjectMethodA(self, id, values.data()));
        // The result means nothing while an exception is pending. A null string comes back as a
        // default JavaValue, distinct from an empty string.
        if (!e->ExceptionCheck()) out = js ? JavaValue(fromJava(e, js)) : JavaValue();
        if (js) e->DeleteLocalRef(js);
    }
    // Must come before rethrow, which may leave by throwing. Deleting local references is allowed
    // while an exception is pending.
    cleanup();
    rethrow(e);
    return out;
}

#else

bool jniAvailable() {
    return false;
}
JniBridge::JniBridge(std::string classPath) : classPath_(std::move(classPath)) {}
JniBridge::~JniBridge() = default;
// With no VM, object_ is never set, so created() stays false.
void JniBridge::create(const std::string&) {
    throw JavaException("this build has no Java");
}
JavaValue JniBridge::call(const std::string&, const std::vector<JavaValue>&, JavaResult) {
    throw JavaException("this build has no Java");
}

#endif

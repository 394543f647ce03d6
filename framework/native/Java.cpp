#include "framework/native/Java.h"

#include "engine/World.h"

namespace Brindle::Java {
namespace {

JavaBridge& Bridge() {
    auto* bridge = World::Service<JavaBridge>();
    if (!bridge) throw JavaError("there is no Java runtime");
    return *bridge;
}

}  // namespace

JavaRef Class(std::string_view name) {
    return JavaCast<JavaRef>(Bridge().FindClass(name), name);
}

JavaRef CurrentActivity() {
    const auto host = JavaCast<JavaRef>(Bridge().HostClass(), "the host class");
    return JavaCast<JavaRef>(host->Field("currentActivity"), "the activity");
}

}  // namespace Brindle::Java

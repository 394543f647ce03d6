/*
 * Stands in for the Java runtime in tests. Classes, fields and call results all come from Answer,
 * which gives a prepared value or a new RecordingObject, so chains of calls work without setup and
 * each call is noted in one shared list.
 */
#include "tests/framework/support/RecordingJava.h"

#include <fmt/core.h>

#include "engine/World.h"

namespace {

class RecordingObject : public JavaObject {
public:
    RecordingObject(RecordingJava& java, std::string_view name) : java(java), name(name) {}

    JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
        std::string list;
        for (const JavaValue& argument : arguments) {
            list += (list.empty() ? "" : ", ") +
                    std::visit([](const auto& value) { return TextOf(value); }, argument);
        }
        java.calls.push_back(fmt::format("{}.{}({})", name, method, list));
        return java.Answer(method);
    }
    JavaValue Field(std::string_view field) override { return java.Answer(field); }

private:
    static std::string TextOf(std::monostate) { return "null"; }
    // The cast holds because the objects given out by Answer are of this type, so an argument must
    // be one of them and not null.
    static std::string TextOf(const JavaRef& object) { return static_cast<RecordingObject&>(*object).name; }
    template <class T>
    static std::string TextOf(const T& value) {
        return fmt::format("{}", value);
    }

    RecordingJava& java;
    std::string name;
};

}  // namespace

RecordingJava& RecordingJava::Install() {
    const auto java = std::make_shared<RecordingJava>();
    World::Current().Provide<JavaBridge>(java);
    // The local pointer ends here, so the reference is good for as long as the world keeps the
    // bridge.
    return *java;
}

JavaValue RecordingJava::Answer(std::string_view member) {
    const auto found = answers.find(member);
    if (found != answers.end()) return found->second;
    return std::make_shared<RecordingObject>(*this, member);
}

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JavaObject;

// The Java object is released with its last reference.
using JavaRef = std::shared_ptr<JavaObject>;

// An argument or a result; Java's null is the first alternative.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaRef>;

// An exception on the Java side, or a class, member or result that is not there.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Java object, or a class, whose members are then the static ones. Failures throw JavaError.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;
};

// The way into the Java runtime of an Android phone. No other platform has this service.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaValue FindClass(std::string_view name) = 0;

    // The class that hosts the game; its field "currentActivity" holds the activity.
    virtual JavaValue HostClass() = 0;
};

// `value` as a T. Throws JavaError, naming `what`, when it is null or something else.
template <class T>
T JavaCast(JavaValue value, std::string_view what) {
    if (T* result = std::get_if<T>(&value)) return std::move(*result);
    throw JavaError(std::string(what) + " was not found");
}

#pragma once

#include <map>

#include "engine/services/JavaBridge.h"

// A Java runtime that writes down every call, as "target.method(arguments)". A member that has no entry in
// `answers` gives a new object that is named after it.
class RecordingJava : public JavaBridge {
public:
    // Becomes the current world's bridge.
    static RecordingJava& Install();

    JavaValue FindClass(std::string_view name) override { return Answer(name); }
    JavaValue HostClass() override { return Answer("host"); }
    JavaValue Answer(std::string_view member);

    std::map<std::string, JavaValue, std::less<>> answers;
    std::vector<std::string> calls;
};

#pragma once

#include "engine/services/JavaBridge.h"

// Typed calls through the world's Java bridge. Whatever is missing or null throws JavaError.
namespace Brindle::Java {

JavaRef Class(std::string_view name);
JavaRef CurrentActivity();

template <class Result = JavaRef>
Result Call(const JavaRef& target, std::string_view method, const std::vector<JavaValue>& arguments = {}) {
    return JavaCast<Result>(target->Call(method, arguments), method);
}

}  // namespace Brindle::Java

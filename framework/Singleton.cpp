/*
 * Builds the object names and log messages that singletons of every type share. A type's name is
 * first made readable and then given dots.
 */
#include "framework/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace Brindle {
namespace {

// With dots between its namespaces: "Brindle.BRPopupManager".
std::string FullName(const std::type_info& type) {
    constexpr std::string_view kScope = "::";
    // The demangler allocates with malloc, hence free; when it fails it gives null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    // Each replacement removes one "::" and adds none, so searching from the start again comes to
    // an end.
    for (auto at = name.find(kScope); at != std::string::npos; at = name.find(kScope))
        name.replace(at, kScope.size(), ".");
    return name;
}

}  // namespace

std::string SingletonBase::ObjectName(const std::type_info& type) {
    return "[SINGLETON] " + FullName(type);
}

void SingletonBase::ReportDestroyed(const std::type_info& type) {
    Log::Warning(
        "[SINGLETON] Instance '{}' already destroyed on application quit. Won't create again - returning "
        "null.",
        FullName(type));
}

void SingletonBase::ReportDuplicates() {
    Log::Error(
        "[SINGLETON] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace Brindle

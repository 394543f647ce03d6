#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/util/JsonErrorText.h"

using nlohmann::json;

namespace {

constexpr int kIndent = 2;

bool IsInt(const json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

// Arrays and objects by their kind alone, since one may be nested too deep to write out.
std::string Quoted(const json& value) {
    if (value.is_array()) return fmt::format("an array of {}", value.size());
    if (value.is_object()) return fmt::format("an object of {}", value.size());
    return value.dump();
}

}  // namespace

// One value that the game cannot use must not cost every other one.
PreferenceFile::Values PreferenceFile::Parse(std::string_view text, std::vector<std::string>* leftOut) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // Where the text goes wrong, for whoever has edited it; a number too large for any type ends it too.
        throw std::runtime_error(JsonErrorText(error.what()));
    }
    if (!document.is_object()) throw std::runtime_error("not a JSON object");

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (IsInt(value))
            values[key] = value.get<int>();
        else if (leftOut)
            leftOut->push_back(fmt::format("\"{}\" holds {}, which is neither a 32-bit integer nor a text",
                                           key, Quoted(value)));
    }
    return values;
}

std::string PreferenceFile::Format(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    // One text that is not UTF-8 must not keep everything else from being saved.
    return document.dump(kIndent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
}

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JsonField.h"

namespace Brindle {

// A text that is not JSON, or a value of the wrong type. The message says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and writes lists of plain records (see JsonRecord). A file is one object whose member "array" holds
// the records. Members that are absent or null keep their defaults and unknown ones are ignored. The readers
// throw JsonError.
class JsonHelper {
public:
    // No list when the text has no "array" member.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        if (!Read(json, JsonField(wrapper))) return std::nullopt;
        return std::move(wrapper.array);
    }

    // For a text that is a bare array, as remote values are.
    template <class T>
    static std::vector<T> FromJsonPorting(std::string_view json) {
        std::vector<T> records;
        Read(json, JsonField(records));
        return records;
    }

    // For a text that is a single record, such as a file of settings.
    template <JsonRecord T>
    static T RecordFromJson(std::string_view json) {
        T record;
        Read(json, JsonField(record));
        return record;
    }

    template <class T>
    static std::string ToJson(std::vector<T> list, bool prettyPrint) {
        Wrapper<T> wrapper{std::move(list)};
        return Write(JsonField(wrapper), prettyPrint);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> array;

        void Describe(JsonMembers& members) { members("array", array); }
    };

    // Whether the text held a value for any member or element of `root`.
    static bool Read(std::string_view json, const JsonField& root);
    static std::string Write(const JsonField& root, bool prettyPrint);
};

}  // namespace Brindle

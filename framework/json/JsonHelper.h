#pragma once

#include <functional>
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
// the records. Members that are absent or null keep their defaults, unless the record requires them, and
// unknown ones are ignored. The readers throw JsonError.
class JsonHelper {
public:
    // No list when the text has no "array" member.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        if (!Read(json, JsonField(wrapper))) return std::nullopt;
        return std::move(wrapper.array);
    }

    // Reads each record on its own, so that one that holds a value of the wrong type, or lacks a member that
    // it requires, costs only itself: it is kept at its defaults, and `faults` says for each record what is
    // wrong with it, or is empty. Throws only for a text that is not JSON, or whose "array" is not an array.
    template <class T>
    static std::optional<std::vector<T>> FromJsonEach(std::string_view json,
                                                      std::vector<std::string>& faults) {
        std::vector<T> records;
        faults.clear();
        const bool hasArray = ReadEach(json, [&](std::string_view element) {
            T& record = records.emplace_back();
            try {
                Read(element, JsonField(record));
                faults.emplace_back();
            } catch (const JsonError& error) {
                record = T{};
                faults.emplace_back(error.what());
            }
        });
        if (!hasArray) return std::nullopt;
        return records;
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
    // Hands over the text of each element of the member "array". Whether there is one.
    static bool ReadEach(std::string_view json, const std::function<void(std::string_view element)>& take);
    static std::string Write(const JsonField& root, bool prettyPrint);
};

}  // namespace Brindle

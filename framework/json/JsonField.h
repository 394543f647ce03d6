#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brindle {

class JsonMembers;

// A plain record joins JSON by naming its members:
//
//     void Describe(JsonMembers& members) { members("lv", lv)("df", df); }
template <class T>
concept JsonRecord = requires(T record, JsonMembers& members) {
    record.Describe(members);
};

// Refers to one variable that JSON is read into or written from, with its type erased so that the JSON
// library stays out of every header and no tree is built while a large file is read.
struct JsonField {
    enum class Kind { None, Boolean, Integer, Text, Record, List };

    struct ListAccess {
        JsonField (*append)(void* list);
        JsonField (*at)(void* list, std::size_t index);
        std::size_t (*size)(void* list);
    };

    JsonField() = default;
    explicit JsonField(std::string& text) : kind(Kind::Text), target(&text) {}
    explicit JsonField(bool& flag) : kind(Kind::Boolean), target(&flag) {}
    explicit JsonField(int& number) : kind(Kind::Integer), target(&number) {}

    template <class T>
    requires(std::is_enum_v<T> && sizeof(T) == sizeof(int)) explicit JsonField(T& number)
        : kind(Kind::Integer), target(&number) {}

    template <JsonRecord T>
    explicit JsonField(T& record) : kind(Kind::Record), target(&record) {
        describe = [](void* self, JsonMembers& members) { static_cast<T*>(self)->Describe(members); };
    }

    template <class T>
    explicit JsonField(std::vector<T>& items) : kind(Kind::List), target(&items) {
        using List = std::vector<T>;
        static constexpr ListAccess kAccess{
            [](void* self) { return JsonField(static_cast<List*>(self)->emplace_back()); },
            [](void* self, std::size_t index) { return JsonField((*static_cast<List*>(self))[index]); },
            [](void* self) { return static_cast<List*>(self)->size(); }};
        list = &kAccess;
    }

    Kind kind = Kind::None;
    void* target = nullptr;
    void (*describe)(void* record, JsonMembers& members) = nullptr;
    const ListAccess* list = nullptr;
};

// Collects the members of one record, in the order in which they are written.
class JsonMembers {
public:
    struct Member {
        std::string_view name;
        JsonField field;
        bool isRequired = false;
    };

    template <class T>
    JsonMembers& operator()(std::string_view name, T& value) {
        members.push_back({name, JsonField(value)});
        return *this;
    }

    // A member without which the record means nothing: reading a record that lacks it, or holds null for it,
    // fails as a value of the wrong type does. One of the record's first 64 members.
    template <class T>
    JsonMembers& Required(std::string_view name, T& value) {
        members.push_back({name, JsonField(value), true});
        return *this;
    }

    std::span<const Member> Of(const JsonField& record) {
        members.clear();
        record.describe(record.target, *this);
        return members;
    }

private:
    std::vector<Member> members;
};

}  // namespace Brindle

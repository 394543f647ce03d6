#include "framework/json/JsonHelper.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/util/JsonErrorText.h"

namespace Brindle {
namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonField::Kind;

constexpr int kIndent = 4;
// As JsonMembers::Required says.
constexpr std::size_t kMostRequired = 64;

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Boolean: return "true or false";
        case Kind::Integer: return "a 32-bit integer";
        case Kind::Text: return "a text";
        case Kind::List: return "an array";
        default: return "an object";
    }
}

// Stores each value in its field as the parser meets it.
class FieldReader final : public Json::json_sax_t {
public:
    explicit FieldReader(const JsonField& root) : named(root) {}

    bool FoundAnything() const { return foundAnything; }

    bool null() override {
        if (!open.empty() && open.back().field.kind == Kind::List) Next();
        return true;
    }
    bool boolean(bool value) override { return Store(Kind::Boolean, value); }
    bool string(string_t& value) override { return Store(Kind::Text, value); }
    bool binary(binary_t&) override { return RefuseUnlessIgnored(Next()); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }

    bool key(string_t& name) override {
        named = {};
        Container& container = open.back();
        if (container.field.kind != Kind::Record) return true;
        const std::span<const JsonMembers::Member> described = members.Of(container.field);
        for (std::size_t i = 0; i < described.size(); ++i) {
            if (described[i].name != name) continue;
            named = described[i].field;
            container.member = described[i].name;
            container.memberBit = i < kMostRequired ? std::uint64_t{1} << i : 0;
            break;
        }
        return true;
    }

    bool start_object(std::size_t) override { return Open(Kind::Record); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw JsonError(JsonErrorText(error.what()));
    }

private:
    struct Container {
        JsonField field;
        std::string_view member;
        // Of a record's members, by their place: the one being read, and those that were given a value.
        std::uint64_t memberBit = 0;
        std::uint64_t valued = 0;
    };

    // The field of the value being parsed; of kind None where nobody wants the value.
    JsonField Next() {
        if (open.empty()) return named;
        Container& parent = open.back();
        if (parent.field.kind == Kind::None) return {};
        JsonField field = named;
        if (parent.field.kind == Kind::List)
            field = parent.field.list->append(parent.field.target);
        else if (field.kind != Kind::None)
            parent.valued |= parent.memberBit;
        foundAnything = foundAnything || field.kind != Kind::None;
        return field;
    }

    template <class T>
    bool Store(Kind kind, const T& value) {
        const JsonField field = Next();
        if (field.kind != kind) return RefuseUnlessIgnored(field);
        *static_cast<T*>(field.target) = value;
        return true;
    }

    bool Number(double value) {
        const JsonField field = Next();
        const bool fits = value >= std::numeric_limits<int>::min() &&
                          value <= std::numeric_limits<int>::max() && value == std::trunc(value);
        if (field.kind != Kind::Integer || !fits) return RefuseUnlessIgnored(field);
        const int number = static_cast<int>(value);
        std::memcpy(field.target, &number, sizeof number);
        return true;
    }

    bool Open(Kind kind) {
        const JsonField field = Next();
        if (field.kind != kind) RefuseUnlessIgnored(field);
        open.push_back({field, {}});
        return true;
    }

    bool Close() {
        if (open.back().field.kind == Kind::Record) RequireMembers(open.back());
        open.pop_back();
        return true;
    }

    void RequireMembers(Container& record) {
        const std::span<const JsonMembers::Member> described = members.Of(record.field);
        for (std::size_t i = 0; i < described.size() && i < kMostRequired; ++i) {
            if (!described[i].isRequired || (record.valued >> i & 1) != 0) continue;
            record.member = described[i].name;
            throw JsonError(Path() + " is missing");
        }
    }

    bool RefuseUnlessIgnored(const JsonField& field) const {
        if (field.kind == Kind::None) return true;
        throw JsonError(Path() + " is not " + NameOf(field.kind));
    }

    std::string Path() const {
        std::string path;
        for (const Container& container : open) {
            const JsonField& field = container.field;
            if (field.kind == Kind::List) {
                path += '[' + std::to_string(field.list->size(field.target) - 1) + ']';
            } else {
                path.append(path.empty() ? "" : ".").append(container.member);
            }
        }
        return path.empty() ? "the text" : path;
    }

    std::vector<Container> open;
    JsonField named;
    JsonMembers members;
    bool foundAnything = false;
};

Json ToTree(const JsonField& field) {
    if (field.kind == Kind::Boolean) return *static_cast<const bool*>(field.target);
    if (field.kind == Kind::Text) return *static_cast<const std::string*>(field.target);
    if (field.kind == Kind::Integer) {
        int number = 0;
        std::memcpy(&number, field.target, sizeof number);
        return number;
    }
    if (field.kind == Kind::List) {
        Json array = Json::array();
        for (std::size_t i = 0; i < field.list->size(field.target); ++i) {
            array.push_back(ToTree(field.list->at(field.target, i)));
        }
        return array;
    }
    Json object = Json::object();
    JsonMembers members;
    for (const JsonMembers::Member& member : members.Of(field)) object[member.name] = ToTree(member.field);
    return object;
}

}  // namespace

bool JsonHelper::Read(std::string_view json, const JsonField& root) {
    FieldReader reader(root);
    Json::sax_parse(json, &reader);
    return reader.FoundAnything();
}

bool JsonHelper::ReadEach(std::string_view json, const std::function<void(std::string_view element)>& take) {
    Json tree;
    try {
        tree = Json::parse(json);
    } catch (const Json::exception& error) {
        throw JsonError(JsonErrorText(error.what()));
    }
    if (!tree.is_object() || !tree.contains("array") || tree["array"].is_null()) return false;
    const Json& array = tree["array"];
    if (!array.is_array()) throw JsonError("array is not an array");
    for (const Json& element : array) take(element.dump());
    return true;
}

std::string JsonHelper::Write(const JsonField& root, bool prettyPrint) {
    return ToTree(root).dump(prettyPrint ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Brindle

#include "data/saves/SaveFormat.h"

#include <fmt/core.h>

#include "data/saves/SaveSchema.h"
#include "data/saves/nrbf/NrbfReader.h"
#include "data/saves/nrbf/NrbfWriter.h"

namespace {

// Every release has written these names, so they stay.
constexpr std::string_view kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kInt32 =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kCollections = "System.Collections.Generic.";
constexpr std::string_view kLevelRootName = "DataManager+UserLevelDataRoot";
constexpr std::string_view kLevelName = SaveSchema<UserLevelData>::kClassName;

std::string LevelCollectionName(std::string_view collection) {
    return fmt::format("{}{}`2[[{}],[{}, {}]]", kCollections, collection, kInt32, kLevelName, kLibrary);
}

std::string DictionaryName() {
    return LevelCollectionName("Dictionary");
}
std::string PairName() {
    return LevelCollectionName("KeyValuePair");
}

bool IsSaveClass(const NrbfClass& type) {
    const std::string_view name = type.name;
    if (!type.isSystem) {
        return name == kLevelRootName || name == kLevelName ||
               name == SaveSchema<InventoryDataRoot>::kClassName ||
               name == SaveSchema<UserDataRoot>::kClassName;
    }
    // The default comparer's class differs between runtimes.
    const bool isComparer = name.starts_with(kCollections) && name.find("EqualityComparer") != name.npos;
    return isComparer || name == DictionaryName() || name == PairName();
}

NrbfMember MemberFor(std::string name, bool) {
    return {std::move(name), NrbfType::Primitive, NrbfPrimitive::Boolean};
}
NrbfMember MemberFor(std::string name, int) {
    return {std::move(name), NrbfType::Primitive, NrbfPrimitive::Int32};
}
NrbfMember MemberFor(std::string name, const std::string&) {
    return {std::move(name), NrbfType::String};
}
NrbfMember MemberFor(std::string name, const NrbfClass& type) {
    return {std::move(name), type.isSystem ? NrbfType::SystemClass : NrbfType::Class, NrbfPrimitive::None,
            type.name};
}

template <class Record>
NrbfClass ClassOf() {
    NrbfClass type{std::string(SaveSchema<Record>::kClassName), false, {}};
    const Record record;
    ForEachMember(record, [&](const auto& member, const auto& value) {
        type.members.push_back(MemberFor(std::string(member.name), value));
    });
    return type;
}

template <class Record>
void WriteMembers(NrbfWriter& out, const Record& record) {
    ForEachMember(record, [&](const auto&, const auto& value) { out.Value(value); });
}

// The bucket count of a dictionary that has grown to `count` entries. Readers only take it as a hint.
int HashSizeFor(int count) {
    constexpr int kGrowth[] = {0, 3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049};
    for (const int size : kGrowth) {
        if (size >= count) return size;
    }
    return count;
}

void WritePairs(NrbfWriter& out, std::int32_t arrayId, const std::map<int, UserLevelData>& levels) {
    const NrbfClass level = ClassOf<UserLevelData>();
    const NrbfClass pair{PairName(), true, {MemberFor("key", 0), MemberFor("value", level)}};
    std::map<int, std::int32_t> ids;
    out.BeginArray(arrayId, static_cast<std::int32_t>(levels.size()), pair);
    for (const auto& [number, record] : levels) {
        out.BeginObject(-out.NewId(), pair);  // An object that lies inside its owner has a negative id.
        out.Value(number);
        out.Reference(ids[number] = out.NewId());
    }
    for (const auto& [number, record] : levels) {
        out.BeginObject(ids[number], level);
        WriteMembers(out, record);
    }
}

void WriteDictionary(NrbfWriter& out, std::int32_t id, const std::map<int, UserLevelData>& levels) {
    const int count = static_cast<int>(levels.size());
    const NrbfClass comparer{
        fmt::format("{}GenericEqualityComparer`1[[{}]]", kCollections, kInt32), true, {}};
    const NrbfClass pairs{PairName() + "[]", true, {}};
    NrbfClass dictionary{
        DictionaryName(),
        true,
        {MemberFor("Version", 0), MemberFor("Comparer", comparer), MemberFor("HashSize", 0)}};
    if (count > 0) dictionary.members.push_back(MemberFor("KeyValuePairs", pairs));

    const std::int32_t comparerId = out.NewId();
    const std::int32_t pairsId = out.NewId();
    out.BeginObject(id, dictionary);
    out.Value(count);
    out.Reference(comparerId);
    out.Value(HashSizeFor(count));
    if (count > 0) out.Reference(pairsId);
    out.BeginObject(comparerId, comparer);
    if (count > 0) WritePairs(out, pairsId, levels);
}

const NrbfObject* ObjectAt(const NrbfGraph& graph, const NrbfValue& value, std::string_view className) {
    const auto* object = graph.Follow<NrbfObject>(value);
    if (object && object->type->name != className) {
        throw NrbfError(
            fmt::format("a \"{:.80}\" stands where a \"{:.80}\" belongs", object->type->name, className));
    }
    return object;
}

template <class T>
void ReadMember(const NrbfGraph& graph, const NrbfObject& object, std::string_view name, T& field) {
    const NrbfValue value = object.Member(name);
    if (std::holds_alternative<std::monostate>(value)) return;
    if constexpr (std::is_same_v<T, std::string>) {
        field = *graph.Follow<std::string>(value);
    } else {
        if (!std::holds_alternative<T>(value))
            throw NrbfError(fmt::format("\"{}\" has the wrong type", name));
        field = std::get<T>(value);
    }
}

template <class Record>
Record ReadRecord(const NrbfGraph& graph, const NrbfValue& value) {
    Record record;
    if (const NrbfObject* object = ObjectAt(graph, value, SaveSchema<Record>::kClassName)) {
        ForEachMember(
            record, [&](const auto& member, auto& field) { ReadMember(graph, *object, member.name, field); });
    }
    return record;
}

}  // namespace

template <class Root>
std::string EncodeSave(const Root& root) {
    NrbfWriter out(kLibrary);
    out.BeginObject(NrbfWriter::kRootId, ClassOf<Root>());
    WriteMembers(out, root);
    return out.Finish();
}

template <>
std::string EncodeSave(const UserLevelDataRoot& root) {
    const NrbfClass dictionary{DictionaryName(), true, {}};
    NrbfWriter out(kLibrary);
    const std::int32_t dictionaryId = out.NewId();
    out.BeginObject(NrbfWriter::kRootId,
                    {std::string(kLevelRootName), false, {MemberFor("levels", dictionary)}});
    out.Reference(dictionaryId);
    WriteDictionary(out, dictionaryId, root.levels);
    return out.Finish();
}

template <class Root>
Root DecodeSave(std::string_view bytes) {
    const NrbfGraph graph = ReadNrbf(bytes, IsSaveClass);
    return ReadRecord<Root>(graph, graph.root);
}

template <>
UserLevelDataRoot DecodeSave(std::string_view bytes) {
    const NrbfGraph graph = ReadNrbf(bytes, IsSaveClass);
    const NrbfValue levels = ObjectAt(graph, graph.root, kLevelRootName)->Member("levels");
    const NrbfObject* dictionary = ObjectAt(graph, levels, DictionaryName());
    const NrbfArray* pairs =
        dictionary ? graph.Follow<NrbfArray>(dictionary->Member("KeyValuePairs")) : nullptr;
    if (!pairs) return {};

    UserLevelDataRoot root;
    const std::string pairName = PairName();
    for (const NrbfValue& element : *pairs) {
        const NrbfObject* pair = ObjectAt(graph, element, pairName);
        if (!pair) throw NrbfError("an entry of the level dictionary is null");
        int number = 0;
        ReadMember(graph, *pair, "key", number);
        if (!root.levels.emplace(number, ReadRecord<UserLevelData>(graph, pair->Member("value"))).second) {
            throw NrbfError(fmt::format("level {} is listed twice", number));
        }
    }
    return root;
}

template std::string EncodeSave(const InventoryDataRoot&);
template std::string EncodeSave(const UserDataRoot&);
template InventoryDataRoot DecodeSave(std::string_view);
template UserDataRoot DecodeSave(std::string_view);

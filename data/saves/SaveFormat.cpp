/*
 * Turns save records into NRBF bytes and back. Both directions rest on class descriptions built
 * from SaveSchema: encoding writes a description and then the values in the same order, and
 * decoding compares the description found in the file with it before copying members by name. The
 * level root has specializations of its own, because its map is stored as a .NET dictionary, with
 * a comparer, an array of pairs and level objects linked by ids. Damage is thrown as an NrbfError,
 * and a root is returned only after the check that each record in the file belongs to it.
 */
#include "data/saves/SaveFormat.h"

#include <fmt/core.h>

#include <algorithm>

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

// The type arguments and their assemblies are part of the class name, and reading compares that
// name as a whole. A change to one character here would make existing level files unreadable.
std::string LevelCollectionName(std::string_view collection) {
    return fmt::format("{}{}`2[[{}],[{}, {}]]", kCollections, collection, kInt32, kLevelName, kLibrary);
}

std::string DictionaryName() {
    return LevelCollectionName("Dictionary");
}
std::string PairName() {
    return LevelCollectionName("KeyValuePair");
}

// The default comparer's class differs between runtimes.
bool IsComparerName(std::string_view name) {
    return name.starts_with(kCollections) && name.find("EqualityComparer") != name.npos;
}

// The filter that ReadNrbf is given. A name counts only together with its kind: a system class
// that bears the name of a save record is refused, and so is a dictionary that is not marked as a
// system class.
bool IsSaveClass(const NrbfClass& type) {
    const std::string_view name = type.name;
    if (!type.isSystem) {
        return name == kLevelRootName || name == kLevelName ||
               name == SaveSchema<InventoryDataRoot>::kClassName ||
               name == SaveSchema<UserDataRoot>::kClassName;
    }
    return IsComparerName(name) || name == DictionaryName() || name == PairName();
}

// These overloads choose the member's type by the C++ type of the second argument. For a bool, an
// int or a string its value is ignored, so the 0 in MemberFor("Version", 0) says no more than
// Int32.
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
            type.name, type.library};
}

// Walks a default record for its member names and types; the values play no part. WriteMembers
// goes through the same ForEachMember and writes values without names, so the two must keep the
// same order.
template <class Record>
NrbfClass ClassOf() {
    NrbfClass type{std::string(SaveSchema<Record>::kClassName), false, {}, std::string(kLibrary)};
    const Record record;
    ForEachMember(record, [&](const auto& member, const auto& value) {
        type.members.push_back(MemberFor(std::string(member.name), value));
    });
    return type;
}

NrbfClass LevelRootClass() {
    const NrbfClass dictionary{DictionaryName(), true, {}};
    return {std::string(kLevelRootName), false, {MemberFor("levels", dictionary)}, std::string(kLibrary)};
}

// The dictionary describes its pairs only once it has held an entry. Reading, the comparer is left unnamed,
// since any default comparer will do.
NrbfClass DictionaryClass(std::string comparer, bool hasPairs) {
    NrbfClass dictionary{
        DictionaryName(),
        true,
        {MemberFor("Version", 0), MemberFor("Comparer", NrbfClass{std::move(comparer), true, {}}),
         MemberFor("HashSize", 0)}};
    if (hasPairs)
        dictionary.members.push_back(MemberFor("KeyValuePairs", NrbfClass{PairName() + "[]", true, {}}));
    return dictionary;
}

NrbfClass PairClass() {
    return {PairName(), true, {MemberFor("key", 0), MemberFor("value", ClassOf<UserLevelData>())}};
}

template <class Record>
void WriteMembers(NrbfWriter& out, const Record& record) {
    ForEachMember(record, [&](const auto&, const auto& value) { out.Value(value); });
}

// The bucket count of a dictionary that has grown to `count` entries. Readers only take it as a hint.
int HashSizeFor(int count) {
    constexpr int kGrowth[] = {0, 3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049};
    // For example, 4 to 7 entries give 7 and 8 give 17; beyond 4049 the count itself is used.
    for (const int size : kGrowth) {
        if (size >= count) return size;
    }
    return count;
}

// Works in two passes, since the pairs lie inside the array and only refer to their levels, which
// follow as objects of their own. The first pass draws an id for each level and keeps it in `ids`;
// the second must use that same id, or the reference leads nowhere.
void WritePairs(NrbfWriter& out, std::int32_t arrayId, const std::map<int, UserLevelData>& levels) {
    const NrbfClass level = ClassOf<UserLevelData>();
    const NrbfClass pair = PairClass();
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

// The values must come in the order in which DictionaryClass lists the members: Version, Comparer,
// HashSize and, if there are entries, KeyValuePairs. The same test of the count decides whether
// the pairs are described, referred to and written, so the three cannot disagree.
void WriteDictionary(NrbfWriter& out, std::int32_t id, const std::map<int, UserLevelData>& levels) {
    const int count = static_cast<int>(levels.size());
    const NrbfClass comparer{
        fmt::format("{}GenericEqualityComparer`1[[{}]]", kCollections, kInt32), true, {}};
    const NrbfClass dictionary = DictionaryClass(comparer.name, count > 0);

    // Both ids are drawn before their objects are written, because the dictionary refers ahead to
    // them.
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

// An expected system class without a name stands for any default comparer, which is how DecodeSave
// describes it. The type and the library must match even then.
bool IsOfType(const NrbfMember& found, const NrbfMember& expected) {
    const bool isAnyComparer = expected.type == NrbfType::SystemClass && expected.className.empty() &&
                               IsComparerName(found.className);
    return found.type == expected.type && found.primitive == expected.primitive &&
           found.library == expected.library && (found.className == expected.className || isAnyComparer);
}

// "KeyValuePair" for the system's generic classes.
std::string_view ShortName(std::string_view name) {
    // The cut at the backquote comes first, because the type arguments behind it contain dots too.
    // "System.Collections.Generic.KeyValuePair" is then left, and the last dot gives
    // "KeyValuePair". A name with neither, such as "DataManager+UserLevelDataRoot", stays whole:
    // substr takes npos as the full length, and npos + 1 wraps around to 0.
    name = name.substr(0, name.find('`'));
    return name.substr(name.rfind('.') + 1);
}

// A class that is described otherwise than the record is damage, as a cut file is: reading on would leave the
// members that it does not name at a new record's values. Members may come in any order.
void CheckLayout(const NrbfClass& found, const NrbfClass& expected, std::string_view optional) {
    const std::string_view name = ShortName(expected.name);
    // Names taken from the file are cut to 80 characters in the messages, since a damaged file can
    // hold one of any length.
    if (found.library != expected.library) {
        throw NrbfError(fmt::format("{} comes from the library \"{:.80}\"", name, found.library));
    }
    for (const NrbfMember& member : found.members) {
        const auto match = std::ranges::find(expected.members, member.name, &NrbfMember::name);
        if (match == expected.members.end())
            throw NrbfError(fmt::format("{} has no member \"{:.80}\"", name, member.name));
        // The name has matched an expected one by now, so it is shown uncut.
        if (!IsOfType(member, *match))
            throw NrbfError(fmt::format("the member \"{}\" of {} is of another type", member.name, name));
    }
    // The other direction: the loop above refuses members that are unknown, this one refuses a
    // description that leaves a member out. Only the one named by `optional` may be missing.
    for (const NrbfMember& member : expected.members) {
        if (member.name != optional &&
            std::ranges::find(found.members, member.name, &NrbfMember::name) == found.members.end())
            throw NrbfError(fmt::format("{} lacks the member \"{}\"", name, member.name));
    }
}

// Answers null when the value leads to no object, and leaves it to the caller what that means:
// ReadRecord keeps a new record, while ReadLevels treats a null pair as damage. An object of
// another class throws.
const NrbfObject* ObjectAt(const NrbfGraph& graph, const NrbfValue& value, const NrbfClass& expected,
                           std::string_view optional = {}) {
    const auto* object = graph.Follow<NrbfObject>(value);
    if (!object) return nullptr;
    if (object->type->name != expected.name) {
        throw NrbfError(
            fmt::format("a \"{:.80}\" stands where a \"{:.80}\" belongs", object->type->name, expected.name));
    }
    CheckLayout(*object->type, expected, optional);
    return object;
}

template <class T>
void ReadMember(const NrbfGraph& graph, const NrbfObject& object, std::string_view name, T& field) {
    const NrbfValue value = object.Member(name);
    // A value that is absent leaves the field as the caller set it, which in ReadRecord is the
    // default of a new record.
    if (std::holds_alternative<std::monostate>(value)) return;
    if constexpr (std::is_same_v<T, std::string>) {
        field = *graph.Follow<std::string>(value);
    } else {
        // There is no conversion between types: an Int32 where a flag belongs is an error, not a
        // true or false.
        if (!std::holds_alternative<T>(value))
            throw NrbfError(fmt::format("\"{}\" has the wrong type", name));
        field = std::get<T>(value);
    }
}

// A record that nothing refers to was cut off from its place, as a changed count of entries leaves one.
void CheckEveryRecordBelongs(const NrbfGraph& graph) {
    if (!graph.ReachesEveryRecord()) throw NrbfError("the file holds records that belong nowhere in it");
}

template <class Record>
Record ReadRecord(const NrbfGraph& graph, const NrbfValue& value) {
    Record record;
    if (const NrbfObject* object = ObjectAt(graph, value, ClassOf<Record>())) {
        ForEachMember(
            record, [&](const auto& member, auto& field) { ReadMember(graph, *object, member.name, field); });
    }
    return record;
}

std::map<int, UserLevelData> ReadLevels(const NrbfGraph& graph, const NrbfArray& pairs) {
    std::map<int, UserLevelData> levels;
    const NrbfClass pairClass = PairClass();
    for (const NrbfValue& element : pairs) {
        const NrbfObject* pair = ObjectAt(graph, element, pairClass);
        if (!pair) throw NrbfError("an entry of the level dictionary is null");
        int number = 0;
        ReadMember(graph, *pair, "key", number);
        // emplace keeps the first entry and answers false for a number that is already there.
        // Throwing then avoids silently dropping one of two records for the same level.
        if (!levels.emplace(number, ReadRecord<UserLevelData>(graph, pair->Member("value"))).second) {
            throw NrbfError(fmt::format("level {} is listed twice", number));
        }
    }
    return levels;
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
    NrbfWriter out(kLibrary);
    // The dictionary's id is needed before the dictionary is written, since the root holds only a
    // reference to it.
    const std::int32_t dictionaryId = out.NewId();
    out.BeginObject(NrbfWriter::kRootId, LevelRootClass());
    out.Reference(dictionaryId);
    WriteDictionary(out, dictionaryId, root.levels);
    return out.Finish();
}

template <class Root>
Root DecodeSave(std::string_view bytes) {
    const NrbfGraph graph = ReadNrbf(bytes, IsSaveClass);
    Root root = ReadRecord<Root>(graph, graph.root);
    CheckEveryRecordBelongs(graph);
    return root;
}

template <>
UserLevelDataRoot DecodeSave(std::string_view bytes) {
    const NrbfGraph graph = ReadNrbf(bytes, IsSaveClass);
    const NrbfValue levels = ObjectAt(graph, graph.root, LevelRootClass())->Member("levels");
    // The pairs are expected but may be missing, because a dictionary that never held an entry
    // does not describe them. The comparer's name is left empty so that IsOfType accepts any
    // default one.
    const NrbfObject* dictionary = ObjectAt(graph, levels, DictionaryClass({}, true), "KeyValuePairs");
    const NrbfArray* pairs =
        dictionary ? graph.Follow<NrbfArray>(dictionary->Member("KeyValuePairs")) : nullptr;

    UserLevelDataRoot root;
    // A null dictionary and one without pairs both end here as a root with no levels, which is not
    // an error.
    if (pairs) root.levels = ReadLevels(graph, *pairs);
    CheckEveryRecordBelongs(graph);
    return root;
}

// The templates are defined in this .cpp, so the roots that other sources encode and decode are
// instantiated here. The level root needs no such line, as its full specializations are ordinary
// definitions.
template std::string EncodeSave(const InventoryDataRoot&);
template std::string EncodeSave(const UserDataRoot&);
template InventoryDataRoot DecodeSave(std::string_view);
template UserDataRoot DecodeSave(std::string_view);

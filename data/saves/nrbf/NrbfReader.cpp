/*
 * Decodes an MS-NRBF stream in one forward pass into an NrbfGraph. Cursor cuts bytes, numbers and
 * texts off the front of the stream, and Reader builds records from them. ReadNode, ReadObject or
 * ReadArray, and ReadValues call each other recursively, since a record may stand inline as the
 * value of a member or an element. Nested records land in the same flat map as top-level ones, and
 * the parent keeps a reference by id. Libraries and class descriptions gathered on the way serve
 * later records, so the reading order matters.
 */
#include "data/saves/nrbf/NrbfReader.h"

#include <fmt/core.h>

#include <utility>

namespace {

constexpr std::size_t kMaxMembers = 64;
// Bounds the recursion from ReadValues back into ReadNode, and with it the call stack; a top-level
// record has depth 0.
constexpr int kMaxNesting = 16;

// The stream's smallest units.
class Cursor {
public:
    explicit Cursor(std::string_view stream) : rest(stream) {}

    std::size_t Remaining() const { return rest.size(); }

    template <class T = std::uint8_t>
    T Byte() {
        return static_cast<T>(static_cast<std::uint8_t>(Take(1).front()));
    }

    // Little-endian, put together unsigned so that the top byte can be shifted into the sign bit:
    // FE FF FF FF becomes -2.
    std::int32_t Int32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= Byte<std::uint32_t>() << shift;
        return static_cast<std::int32_t>(bits);
    }

    std::size_t Count(std::size_t limit) {
        const std::int32_t count = Int32();
        if (count < 0 || std::cmp_greater(count, limit)) {
            throw NrbfError(fmt::format("the count {} is impossible", count));
        }
        return static_cast<std::size_t>(count);
    }

    std::string Text() {
        std::uint64_t length = 0;
        // At most five bytes, at shifts 0 to 28. AC 02 gives 44, then 2 << 7 = 256, together 300.
        // The 64-bit sum holds all 35 bits, and Take compares it with what is left before the
        // string is made.
        for (int shift = 0; shift < 32; shift += kNrbfLengthBits) {
            const auto part = Byte<std::uint64_t>();
            length |= (part % kNrbfLengthContinues) << shift;
            if (part < kNrbfLengthContinues) return std::string(Take(length));
        }
        throw NrbfError("a text's length never ends");
    }

private:
    // The view points into the caller's bytes; Text copies it, so the finished graph does not
    // depend on them.
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw NrbfError("the stream ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

class Reader {
public:
    Reader(std::string_view bytes, NrbfClassFilter filter) : in(bytes), isAllowed(filter) {}

    NrbfGraph ReadStream() {
        ReadHeader();
        for (NrbfRecord record = NextRecord(); record != NrbfRecord::MessageEnd; record = NextRecord()) {
            ReadNode(record, 0);
        }
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (in.Byte<NrbfRecord>() != NrbfRecord::Header) throw NrbfError("the stream has no header");
        graph.root.id = in.Int32();
        in.Int32();  // The id of remoting headers, which a file does not have.
        if (in.Int32() != kNrbfMajorVersion || in.Int32() != kNrbfMinorVersion) {
            throw NrbfError("the stream's format version is unknown");
        }
    }

    // A library may be declared in front of any record, and is declared before a class names it.
    NrbfRecord NextRecord() {
        auto record = in.Byte<NrbfRecord>();
        for (; record == NrbfRecord::BinaryLibrary; record = in.Byte<NrbfRecord>()) {
            const std::int32_t id = in.Int32();
            libraries[id] = in.Text();
        }
        return record;
    }

    std::string Library() {
        const auto found = libraries.find(in.Int32());
        if (found == libraries.end()) throw NrbfError("a class names a library that was never declared");
        return found->second;
    }

    NrbfReference ReadNode(NrbfRecord record, int depth) {
        if (depth > kMaxNesting) throw NrbfError("records are nested too deeply");
        const std::int32_t id = in.Int32();
        decltype(graph.nodes)::mapped_type node;
        switch (record) {
            case NrbfRecord::BinaryObjectString: node = in.Text(); break;
            case NrbfRecord::BinaryArray: node = ReadArray(depth); break;
            case NrbfRecord::ClassWithId: node = ReadObject(DescribedClass(in.Int32()), depth); break;
            case NrbfRecord::SystemClassWithMembersAndTypes:
            case NrbfRecord::ClassWithMembersAndTypes:
                // Stored before the members are read, because an object nested in this one may
                // already refer to the description through ClassWithId.
                classes[id] = ReadClass(record == NrbfRecord::SystemClassWithMembersAndTypes);
                node = ReadObject(classes[id], depth);
                break;
            default:
                throw NrbfError(fmt::format("the record type {} is out of place", static_cast<int>(record)));
        }
        // Runs after the nested records are in, so a child that shares its parent's id makes the
        // parent fail here.
        if (!graph.nodes.emplace(id, std::move(node)).second) {
            throw NrbfError(fmt::format("two records have the id {}", id));
        }
        return {id};
    }

    std::shared_ptr<const NrbfClass> DescribedClass(std::int32_t id) const {
        const auto found = classes.find(id);
        if (found == classes.end()) throw NrbfError("an object's class was never described");
        return found->second;
    }

    std::shared_ptr<const NrbfClass> ReadClass(bool isSystem) {
        NrbfClass type{in.Text(), isSystem, {}};
        // The filter can judge by name and isSystem only; members and library are still empty at
        // this point.
        if (!isAllowed(type)) throw NrbfError(fmt::format("the class \"{:.80}\" is not allowed", type.name));
        type.members.resize(in.Count(kMaxMembers));
        // The stream holds all names, then all types, then all type details, hence the separate
        // passes.
        for (NrbfMember& member : type.members) member.name = in.Text();
        for (NrbfMember& member : type.members) member.type = in.Byte<NrbfType>();
        for (NrbfMember& member : type.members) ReadTypeDetails(member);
        if (!isSystem) type.library = Library();
        return std::make_shared<const NrbfClass>(std::move(type));
    }

    void ReadTypeDetails(NrbfMember& member) {
        if (member.type > NrbfType::Class) throw NrbfError("a member has a type that is not allowed");
        if (member.type == NrbfType::Primitive) member.primitive = in.Byte<NrbfPrimitive>();
        if (member.type >= NrbfType::SystemClass) member.className = in.Text();
        if (member.type == NrbfType::Class) member.library = Library();
    }

    NrbfObject ReadObject(std::shared_ptr<const NrbfClass> type, int depth) {
        NrbfArray values;
        // One call can add several nulls, so the loop goes by the number of values, which is also
        // the index of the next member. A run of zero nulls adds nothing but still consumes
        // stream, so the loop ends.
        while (values.size() < type->members.size()) {
            ReadValues(type->members[values.size()], type->members.size(), values, depth);
        }
        return {std::move(type), std::move(values)};
    }

    NrbfArray ReadArray(int depth) {
        if (in.Byte() != kNrbfSingleArray || in.Int32() != 1) throw NrbfError("an array is not a plain list");
        const std::size_t length = in.Count(arrayBudget);
        // Taken off before the elements are read, so arrays nested in this one share what remains:
        // with a budget of 100, a list of 60 leaves 40 for all later ones.
        arrayBudget -= length;
        NrbfMember element{.name = {}, .type = in.Byte<NrbfType>()};
        ReadTypeDetails(element);
        NrbfArray values;
        while (values.size() < length) ReadValues(element, length, values, depth);
        return values;
    }

    // Appends one value, or several where the stream has a run of nulls.
    void ReadValues(const NrbfMember& member, std::size_t total, NrbfArray& values, int depth) {
        if (member.type == NrbfType::Primitive) {
            values.push_back(ReadPrimitive(member.primitive));
            return;
        }
        // With 10 values expected and 7 read, room is 3, and Count refuses a run of 4 before the
        // vector grows.
        const std::size_t room = total - values.size();
        switch (const NrbfRecord record = NextRecord()) {
            // The id is not looked up here, since its record may come later in the stream;
            // NrbfGraph::Follow does that.
            case NrbfRecord::MemberReference: values.emplace_back(NrbfReference{in.Int32()}); break;
            case NrbfRecord::MemberPrimitiveTyped:
                values.push_back(ReadPrimitive(in.Byte<NrbfPrimitive>()));
                break;
            case NrbfRecord::ObjectNull: values.emplace_back(); break;
            case NrbfRecord::ObjectNullMultiple: values.resize(values.size() + in.Count(room)); break;
            // A single byte adds at most 255 nulls, so this form is checked afterwards, by the
            // test below the switch.
            case NrbfRecord::ObjectNullMultiple256: values.resize(values.size() + in.Byte()); break;
            default: values.emplace_back(ReadNode(record, depth + 1));
        }
        if (values.size() > total) throw NrbfError("a run of nulls is too long");
    }

    NrbfValue ReadPrimitive(NrbfPrimitive primitive) {
        if (primitive == NrbfPrimitive::Boolean) return in.Byte() != 0;
        if (primitive == NrbfPrimitive::Int32) return in.Int32();
        throw NrbfError("a value has a type that is not allowed");
    }

    // Must stay ahead of arrayBudget, whose initializer calls Remaining() on it: members are
    // initialized in the order of declaration.
    Cursor in;
    NrbfClassFilter isAllowed;
    // All arrays together never have more elements than the stream has bytes.
    std::size_t arrayBudget = in.Remaining();
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, std::shared_ptr<const NrbfClass>> classes;
    NrbfGraph graph;
};

}  // namespace

NrbfGraph ReadNrbf(std::string_view bytes, NrbfClassFilter isAllowed) {
    return Reader(bytes, isAllowed).ReadStream();
}

/*
 * Appends the records of an MS-NRBF stream to one string, in the layout that ReadNrbf takes apart.
 * The constructor writes the header and the library; BeginObject and BeginArray open records whose
 * values the caller must then supply in the right number and order. Finish closes the stream and
 * moves the bytes out, so it comes last. Class descriptions and texts are written once and
 * referred to by id afterwards.
 */
#include "data/saves/nrbf/NrbfWriter.h"

NrbfWriter::NrbfWriter(std::string_view library) {
    constexpr std::int32_t kNoHeaders = -1;
    Byte(NrbfRecord::Header);
    for (const std::int32_t field : {kRootId, kNoHeaders, kNrbfMajorVersion, kNrbfMinorVersion}) Value(field);
    Byte(NrbfRecord::BinaryLibrary);
    Value(kLibraryId);
    Text(library);
}

void NrbfWriter::BeginObject(std::int32_t id, const NrbfClass& type) {
    // `described` points to the entry for the class name, which holds the id of the first object
    // of that class. A later object writes its own id and then that one in place of the
    // description.
    const auto [described, isNew] = describedClasses.try_emplace(type.name, id);
    if (!isNew) {
        Byte(NrbfRecord::ClassWithId);
        Value(id);
        Value(described->second);
        return;
    }
    Byte(type.isSystem ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
    Value(id);
    Text(type.name);
    Value(static_cast<std::int32_t>(type.members.size()));
    for (const NrbfMember& member : type.members) Text(member.name);
    for (const NrbfMember& member : type.members) Byte(member.type);
    for (const NrbfMember& member : type.members) TypeDetails(member);
    if (!type.isSystem) Value(kLibraryId);
}

void NrbfWriter::BeginArray(std::int32_t id, std::int32_t length, const NrbfClass& elementType) {
    constexpr std::int32_t kRank = 1;
    const NrbfMember element{.name = {},
                             .type = elementType.isSystem ? NrbfType::SystemClass : NrbfType::Class,
                             .className = elementType.name};
    Byte(NrbfRecord::BinaryArray);
    Value(id);
    Byte(kNrbfSingleArray);
    Value(kRank);
    Value(length);
    Byte(element.type);
    TypeDetails(element);
}

// A string literal would end up here, because pointer to bool beats the conversion to std::string;
// pass texts as std::string.
void NrbfWriter::Value(bool flag) {
    Byte(flag);
}

void NrbfWriter::Value(std::int32_t number) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint32_t>(number) >> shift);
}

void NrbfWriter::Value(const std::string& text) {
    if (const auto written = writtenTexts.find(text); written != writtenTexts.end()) {
        Reference(written->second);
        return;
    }
    Byte(NrbfRecord::BinaryObjectString);
    Value(writtenTexts[text] = NewId());
    Text(text);
}

void NrbfWriter::Reference(std::int32_t id) {
    Byte(NrbfRecord::MemberReference);
    Value(id);
}

std::string NrbfWriter::Finish() {
    Byte(NrbfRecord::MessageEnd);
    return std::move(bytes);
}

void NrbfWriter::Text(std::string_view text) {
    std::size_t length = text.size();
    // Low seven bits first; the cast in Byte drops the higher ones. 300 gives 300 | 128 = 428, cut
    // to AC, and then 300 >> 7 = 2, so the bytes are AC 02.
    for (; length >= kNrbfLengthContinues; length >>= kNrbfLengthBits) Byte(length | kNrbfLengthContinues);
    Byte(length);
    bytes.append(text);
}

void NrbfWriter::TypeDetails(const NrbfMember& member) {
    if (member.type == NrbfType::Primitive) Byte(member.primitive);
    if (member.type == NrbfType::SystemClass || member.type == NrbfType::Class) Text(member.className);
    if (member.type == NrbfType::Class) Value(kLibraryId);
}

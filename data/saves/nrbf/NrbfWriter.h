#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/saves/nrbf/Nrbf.h"

// Writes the records of one MS-NRBF stream whose own classes all come from one library. The caller begins
// an object and then writes its members' values in order.
class NrbfWriter {
public:
    static constexpr std::int32_t kRootId = 1;

    explicit NrbfWriter(std::string_view library);

    std::int32_t NewId() { return ++lastId; }

    // Describes the class the first time, and refers to that description afterwards.
    void BeginObject(std::int32_t id, const NrbfClass& type);
    void BeginArray(std::int32_t id, std::int32_t length, const NrbfClass& elementType);

    void Value(bool flag);
    void Value(std::int32_t number);
    void Value(const std::string& text);
    void Reference(std::int32_t id);

    std::string Finish();

private:
    static constexpr std::int32_t kLibraryId = 2;

    template <class T>
    void Byte(T value) {
        bytes.push_back(static_cast<char>(value));
    }
    void Text(std::string_view text);
    void TypeDetails(const NrbfMember& member);

    std::string bytes;
    std::int32_t lastId = kLibraryId;
    std::map<std::string, std::int32_t> describedClasses;
    std::map<std::string, std::int32_t> writtenTexts;
};

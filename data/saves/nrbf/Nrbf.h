#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The vocabulary of MS-NRBF, the published binary format of the save files, as far as those files use it.

enum class NrbfRecord : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class NrbfType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

enum class NrbfPrimitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

constexpr std::int32_t kNrbfMajorVersion = 1;
constexpr std::int32_t kNrbfMinorVersion = 0;
constexpr std::uint8_t kNrbfSingleArray = 0;

// A text's length is written seven bits to a byte; the top bit says that another byte follows.
constexpr int kNrbfLengthBits = 7;
constexpr std::uint8_t kNrbfLengthContinues = 0x80;

struct NrbfMember {
    std::string name;
    NrbfType type = NrbfType::Primitive;
    NrbfPrimitive primitive = NrbfPrimitive::None;  // For the type Primitive.
    std::string className = {};                     // For the types SystemClass and Class.
    std::string library = {};                       // For the type Class.
};

struct NrbfClass {
    std::string name;
    bool isSystem = false;
    std::vector<NrbfMember> members;
    std::string library = {};  // Empty for a system class.
};

// A stream that is damaged or holds something other than was asked for.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

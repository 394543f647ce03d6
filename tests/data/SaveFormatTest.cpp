/*
 * Checks the reader and writer of the binary save files against stored samples and against damaged
 * bytes. Samples must survive decoding and encoding unchanged, while a file that does not fit must
 * end in an NrbfError and in no other way. Most damaged inputs are made by patching a few bytes of
 * a sample, the others with NrbfWriter directly.
 */
#include "data/saves/SaveFormat.h"

#include <gmock/gmock.h>

#include "data/saves/SaveSchema.h"
#include "data/saves/nrbf/NrbfWriter.h"
#include "tests/data/support/PlayerWorld.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Hands over an empty root only for its type: the generic lambdas deduce Root from it and decode
// the bytes as that record.
template <class Check>
void ForEachSample(Check check) {
    for (const std::string folder : {"new/", "level-26/"}) {
        SCOPED_TRACE(folder);
        check(UserLevelDataRoot(), SampleFile(folder + "levelData.dat"));
        check(InventoryDataRoot(), SampleFile(folder + "inventoryData.dat"));
        check(UserDataRoot(), SampleFile(folder + "userData.dat"));
    }
}

constexpr std::string_view kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Changes the first match only. If the pattern is absent, find gives npos and replace throws
    // out_of_range, so a case cannot go on with unchanged bytes by mistake.
    return bytes.replace(bytes.find(from), from.size(), to);
}

// The samples come from another writer of the format, so matching them shows that other readers can read us.
TEST(SaveFormat, WritesTheSamplesByteForByte) {
    EXPECT_EQ(EncodeSave(UserLevelDataRoot()), SampleFile("new/levelData.dat"));
    EXPECT_EQ(EncodeSave(InventoryDataRoot()), SampleFile("new/inventoryData.dat"));
    EXPECT_EQ(EncodeSave(UserDataRoot()), SampleFile("new/userData.dat"));
    // A decoded sample must give the same bytes again, so nothing in the file may be lost or
    // reordered on the way.
    ForEachSample([]<class Root>(Root, const std::string& bytes) {
        EXPECT_EQ(EncodeSave(DecodeSave<Root>(bytes)), bytes);
    });
}

TEST(SaveFormat, ReadsThePlayerOnLevel26) {
    UserLevelDataRoot levels;
    // The formulas give neighbouring levels different values, so a mix-up shows. Level 10 gets
    // {10, 2, 10000, 2, true} and level 21 gets {0, 1, 21000, 1, false}.
    for (int n = 1; n <= 25; ++n)
        levels.levels[n] = {n <= 20 ? n : 0, n % 3 + 1, 1000 * n, n % 4, n % 10 == 0};
    EXPECT_EQ(DecodeSave<UserLevelDataRoot>(SampleFile("level-26/levelData.dat")), levels);

    const InventoryDataRoot inventory{.coin = 1250,
                                      .rainbow = 2,
                                      .lineBurster = 3,
                                      .firecracker = 4,
                                      .bomb = 5,
                                      .unlimitedMoves = 1,
                                      .weekendpack = 7};
    EXPECT_EQ(DecodeSave<InventoryDataRoot>(SampleFile("level-26/inventoryData.dat")), inventory);

    const UserDataRoot user{.isFirstRun = false,
                            .isUnlockBombItem = true,
                            .isUnlockRainbowItem = true,
                            .isUnlockLineBursterItem = true,
                            .isUnlockFirecrackerItem = true,
                            .isUnlockUnlimitedMovesItem = true,
                            .isAgreePrivacyPolicy = true,
                            .shootCount = 4321,
                            .useBombCount = 6,
                            .showRemoveAdsCount = 9,
                            .installVersion = "1.9.3",
                            .giftNumber = "g-17"};
    EXPECT_EQ(DecodeSave<UserDataRoot>(SampleFile("level-26/userData.dat")), user);
}

TEST(SaveFormat, RefusesEveryTruncation) {
    ForEachSample([]<class Root>(Root, const std::string& bytes) {
        // Stops one short of the full size, since the complete sample is valid.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // A buffer of exactly that length, so that the address sanitizer sees any read past it.
            const std::vector<char> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_THROW(DecodeSave<Root>({cut.data(), length}), NrbfError) << length;
        }
    });
}

TEST(SaveFormat, AnyChangedByteIsReadOrRefusedCleanly) {
    ForEachSample([]<class Root>(Root, const std::string& bytes) {
        int refusals = 0;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (const char value : {'\x01', '\x7f', '\xff'}) {
                // A changed byte may still make a readable file, so both outcomes pass. Only
                // NrbfError is caught; another exception fails the test.
                try {
                    DecodeSave<Root>(std::string(bytes).replace(at, 1, 1, value));
                } catch (const NrbfError&) {
                    ++refusals;
                }
            }
        }
        // Keeps the test from passing with a reader that accepts everything.
        EXPECT_GT(refusals, 0);
    });
}

TEST(SaveFormat, RefusesForeignClassesAndImpossibleCounts) {
    const std::string sample = SampleFile("level-26/levelData.dat");
    // Counts are little-endian: ff ff ff 7f is 2147483647, and 00 00 00 70 in place of the 25
    // levels is 1879048192. The text length ff ff ff ff 07 packs seven bits into each byte and
    // also gives 2147483647, far past the end. The exchanged class name is as long as the old one,
    // so its length byte still fits. The suffix s keeps the zero bytes, at which a plain literal
    // would end.
    const std::pair<std::string, const char*> cases[] = {
        {Replaced(sample, "DataManager+UserLevelDataRoot", "DataManager+UserLevelDataBomb"),
         "is not allowed"},
        {SampleFile("new/userData.dat"), "stands where"},
        {Replaced(sample, "Root\x01\0\0\0"s, "Root\xff\xff\xff\x7f"), "count 2147483647"},
        {Replaced(sample, "\x01\0\0\0\x19\0\0\0"s, "\x01\0\0\0\0\0\0\x70"s), "count 1879048192"},
        {Replaced(sample, "\x06levels", "\xff\xff\xff\xff\x07levels"), "ends too early"},
        {Replaced(sample, "\x02\0\0\0\x09\x09\0\0\0"s, "\x02\0\0\0\x09\x7f\0\0\0"s), "leads nowhere"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&bytes = bytes] { DecodeSave<UserLevelDataRoot>(bytes); },
                    ThrowsMessage<NrbfError>(HasSubstr(message)));
    }
}

TEST(SaveFormat, RefusesEndlessNesting) {
    const NrbfClass type{"DataManager+UserDataRoot", false, {{"inner", NrbfType::Object}}};
    NrbfWriter out("library");
    // No object is ever completed, so each one becomes the "inner" member of the one before. The
    // reader must stop at a depth of its own instead of recursing 100000 times.
    for (int depth = 0; depth < 100000; ++depth) out.BeginObject(out.NewId(), type);
    const std::string bytes = out.Finish();
    EXPECT_THAT([&] { DecodeSave<UserDataRoot>(bytes); }, ThrowsMessage<NrbfError>(HasSubstr("nested")));
}

TEST(SaveFormat, ReadsNullSharedLongAndForeignTexts) {
    const std::string sample = SampleFile("new/userData.dat");
    // An empty text with id 3, then a reference to id 3: the two members share one text.
    const std::string twoEmptyTexts = "\x06\x03\0\0\0\0\x09\x03\0\0\0"s;
    // Three ways to write two nulls: one by one, as a run with a one-byte count, and as a run with
    // a four-byte count. Each must read as two empty texts.
    for (const std::string& nulls : {"\x0a\x0a"s, "\x0d\x02"s, "\x0e\x02\0\0\0"s}) {
        EXPECT_EQ(DecodeSave<UserDataRoot>(Replaced(sample, twoEmptyTexts, nulls)), UserDataRoot());
    }
    // The two Korean letters take 3 bytes each in UTF-8, so the text has 6 + 294 = 300 bytes. Its
    // length needs two bytes, ac 02: 44 + 2 * 128 = 300.
    const std::string longText = "선물" + std::string(294, 'x');
    // The first member refers to id 0x63 before the second one defines it, so references can be
    // resolved only once the later text is read.
    const std::string forwardReference = "\x09\x63\0\0\0\x06\x63\0\0\0\xac\x02"s + longText;
    const UserDataRoot user{.installVersion = longText, .giftNumber = longText};
    EXPECT_EQ(DecodeSave<UserDataRoot>(Replaced(sample, twoEmptyTexts, forwardReference)), user);
    EXPECT_EQ(DecodeSave<UserDataRoot>(EncodeSave(user)), user);
}

// Reading such a class would leave the members that it does not name at a new record's values.
TEST(SaveFormat, RefusesAClassDescribedOtherwiseThanItsRecord) {
    // Writes an inventory with just the given members, each set to 7 in the type that it declares.
    // The description and the values therefore agree, and a refusal comes from comparing the class
    // with the record.
    const auto inventory = [](std::vector<NrbfMember> members, std::string_view library = kLibrary) {
        NrbfWriter out(library);
        out.BeginObject(NrbfWriter::kRootId, {"DataManager+InventoryDataRoot", false, members});
        for (const NrbfMember& member : members) {
            if (member.type == NrbfType::String) out.Value("7"s);
            if (member.type == NrbfType::Primitive) out.Value(7);
        }
        return out.Finish();
    };
    std::vector<NrbfMember> reversed;
    for (const auto& member : SaveSchema<InventoryDataRoot>::kMembers)
        reversed.insert(reversed.begin(),
                        {std::string(member.name), NrbfType::Primitive, NrbfPrimitive::Int32});
    // The full list in reverse order is accepted, so the order of members is free. This also shows
    // that the helper writes readable files before the refusals rely on it.
    ASSERT_EQ(DecodeSave<InventoryDataRoot>(inventory(reversed)).weekendpack, 7);

    const std::string levels = SampleFile("level-26/levelData.dat");
    using Read = void (*)(std::string_view);
    // Lambdas without captures convert to one function pointer type, which lets a single table
    // hold readers of different roots.
    const Read asLevels = [](std::string_view bytes) { DecodeSave<UserLevelDataRoot>(bytes); };
    const Read asInventory = [](std::string_view bytes) { DecodeSave<InventoryDataRoot>(bytes); };
    // The patched names differ in one letter and keep their length, so the bytes still parse and
    // the name alone causes the refusal. The other cases leave out members, change a type or name
    // another library.
    const std::tuple<Read, std::string, const char*> cases[] = {
        {asLevels, Replaced(levels, "\x05value", "\x05walue"), R"(KeyValuePair has no member "walue")"},
        {asLevels, Replaced(levels, "\x08HashSize", "\x08HashSizf"),
         R"(Dictionary has no member "HashSizf")"},
        {asLevels, Replaced(levels, "\x09starCount", "\x09starCounu"),
         R"(DataManager+UserLevelData has no member "starCounu")"},
        {asInventory, inventory({{"coin", NrbfType::Primitive, NrbfPrimitive::Int32}}),
         R"(DataManager+InventoryDataRoot lacks the member "rainbow")"},
        {asInventory, inventory({{"coin", NrbfType::String}}),
         R"(the member "coin" of DataManager+InventoryDataRoot is of another type)"},
        {asInventory, inventory(reversed, "Assembly-CSharq"),
         R"(DataManager+InventoryDataRoot comes from the library "Assembly-CSharq")"},
    };
    for (const auto& [read, bytes, message] : cases) {
        const auto readCase = [read = read, &bytes = bytes] { read(bytes); };
        EXPECT_THAT(readCase, ThrowsMessage<NrbfError>(HasSubstr(message)));
    }
}

TEST(SaveRecords, LogFormsLabelPacksByIdAndLeaveOutTheGift) {
    // The label is 250coins without the leading i, which the field needs because a C++ name cannot
    // begin with a digit.
    EXPECT_THAT(InventoryDataRoot{.i250coins = 4}.ToString(),
                HasSubstr("adsfree : 0 250coins : 4 780coins : 0"));
    EXPECT_THAT(UserDataRoot().ToString(), HasSubstr("isAgreePrivacyPolicy : False shootCount : 0"));
    // The empty version leaves two blanks, and treasureHuntReward follows at once, with no gift
    // number between them.
    EXPECT_THAT(UserDataRoot().ToString(), HasSubstr("MovesCount : 0 installVersion :  treasureHuntReward"));
}

}  // namespace

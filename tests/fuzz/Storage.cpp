// What the game has read it will write back, so that must read the same again.

#include "data/saves/SaveFormat.h"
#include "engine/storage/PreferenceFile.h"
#include "tests/fuzz/Targets.h"

namespace {

// Compares values, not bytes, so the input may be laid out differently from what Write makes of
// it.
template <class Refusal, class Read, class Write>
void ReadAndWriteBack(std::string_view input, Read read, Write write) {
    // Declared outside the try so that the second read stays outside too: a refusal of freshly
    // written data is not caught here.
    decltype(read(input)) value;
    try {
        value = read(input);
    } catch (const Refusal&) {
        return;
    }
    Fuzz::Require(read(write(value)) == value, "what was written reads back the same");
}

template <class Root>
void ReadSave(std::string_view input) {
    ReadAndWriteBack<NrbfError>(input, DecodeSave<Root>, EncodeSave<Root>);
}

}  // namespace

void Fuzz::Saves(std::string_view input) {
    // The same bytes are tried as each root, and a refusal by one does not stop the next.
    ReadSave<UserLevelDataRoot>(input);
    ReadSave<InventoryDataRoot>(input);
    ReadSave<UserDataRoot>(input);
}

void Fuzz::PreferenceText(std::string_view input) {
    ReadAndWriteBack<std::runtime_error>(
        input, [](std::string_view text) { return PreferenceFile::Parse(text); }, PreferenceFile::Format);
}

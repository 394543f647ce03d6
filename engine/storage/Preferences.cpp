/*
 * Holds one set of values for each world and passes its changes to a background job. A change
 * starts a timer; when it runs out, or on Save, a snapshot of all values goes into the outbox, and
 * a job is posted unless one is waiting. The job writes through its own copy of the guarded file,
 * and UnsavedFiles hears how it went. The values themselves have no lock, so calls for one world
 * must not overlap.
 */
#include "engine/storage/Preferences.h"

#include <atomic>
#include <optional>
#include <utility>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/GuardedFile.h"
#include "engine/storage/Outbox.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/UnsavedFiles.h"

namespace {

using PreferenceFile::Value;
using PreferenceFile::Values;

constexpr const char* kFileName = "/preferences.json";
// Long enough to gather a burst of changes into one write.
constexpr double kSaveDelay = 0.5;

class ValuesOutbox : public Outbox<Values> {
public:
    void WriteTo(const GuardedFile& file) {
        // Set before Take empties the outbox, so a state that has been taken but not written is
        // still marked. If Write throws, the flag stays on and the next Save hands the values over
        // again.
        unconfirmed = true;
        file.Write(PreferenceFile::Format(Take()));
        unconfirmed = false;
    }

    // The last write has failed or is still under way.
    bool IsUnconfirmed() const { return unconfirmed; }

private:
    std::atomic<bool> unconfirmed = false;
};

class Store {
public:
    static Store& Get() { return World::Local<Store>(); }

    // The pointer leads into the map and is good until that key is erased or the map is cleared or
    // reloaded.
    const Value* Find(std::string_view key) {
        Load();
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value) {
        // An equal value starts no save. The kind counts too, so the number 5 and the text "5"
        // differ.
        if (const Value* old = Find(key); old && *old == value) return;
        Change().insert_or_assign(std::string(key), std::move(value));
    }

    Values& Change() {
        Load();
        // Later changes do not move the time: those at 10.0 and 10.4 are both due at 10.5.
        if (!saveTime) saveTime = World::Time() + kSaveDelay;
        return values;
    }

    bool IsDue() const { return saveTime && World::Time() >= *saveTime; }

    void Save() {
        if (!saveTime && !outbox->IsUnconfirmed()) return;
        saveTime.reset();
        // False means that a posted job has yet to take its state, and it will take this newer
        // one.
        if (!outbox->Put(values)) return;
        // The job shares the outbox and copies the rest, so it does not refer to the store.
        BackgroundWriter::Get().Post(
            [outbox = outbox, file = *file] { outbox->WriteTo(file); },
            [path = file->Path()](const std::string& error) { UnsavedFiles::Failed(path, error); },
            [path = file->Path()] { UnsavedFiles::Written(path); });
    }

private:
    void Load() {
        // The file is set before it is read, so a failed load is not repeated.
        if (file) return;
        file.emplace(World::Current().Setup().files, Preferences::FilePath());
        file->Read([this](std::string_view text) {
            std::vector<std::string> leftOut;
            values = PreferenceFile::Parse(text, &leftOut);
            for (const std::string& line : leftOut)
                Log::Warning("{}: {}; the key is left out", Preferences::FilePath(), line);
        });
    }

    std::optional<GuardedFile> file;
    Values values;
    // Set while there are changes that the writer has not been given.
    std::optional<double> saveTime;
    std::shared_ptr<ValuesOutbox> outbox = std::make_shared<ValuesOutbox>();
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store::Get().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // Find gives null for an unknown key, and get_if passes null on, so this one check covers both
    // a missing key and a text.
    const int* number = std::get_if<int>(Store::Get().Find(key));
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = std::get_if<std::string>(Store::Get().Find(key));
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store::Get().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store::Get().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // The check keeps the deletion of an unknown key from starting a save.
    if (HasKey(key)) Store::Get().Change().erase(std::string(key));
}

void Preferences::DeleteAll() {
    Store::Get().Change().clear();
}

void Preferences::Save() {
    Store::Get().Save();
}

std::string Preferences::FilePath() {
    return World::Current().Setup().dataFolder + kFileName;
}

void Preferences::SaveIfDue() {
    if (Store::Get().IsDue()) Save();
}

#include "data/saves/SaveFile.h"

#include <stdexcept>

#include "data/AppState.h"
#include "data/saves/SaveFormat.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/storage/BackgroundWriter.h"

namespace {

constexpr const char* kReporter = "DataManager";

// What an interrupted write of earlier releases left, which had no last good copy to fall back on. An install
// that has one is damaged like any other where the file is empty.
bool IsEmptyWithoutCopy(const GuardedFile& file) {
    try {
        Files& files = World::GetFiles();
        return files.Size(file.Path()) == 0 && !files.Exists(file.CopyPath());
    } catch (const FileError&) {
        return false;  // Reading will fail too, and deal with it.
    }
}

// A rename works even on a full disk, where a file left missing would read as a new player's next time.
void PromoteCopy(const GuardedFile& file) {
    Log::Guard("restoring a save file", [&] {
        if (!World::GetFiles().Exists(file.Path())) World::GetFiles().Rename(file.CopyPath(), file.Path());
    });
}

}  // namespace

template <class Root>
void SaveFile<Root>::SetPath(std::string path) {
    file.emplace(World::Current().Setup().files, std::move(path));
}

template <class Root>
void SaveFile<Root>::Load() {
    if (isChanged) return;
    BackgroundWriter::Get().Drain();
    record = {};
    if (IsEmptyWithoutCopy(file.value())) return;
    const GuardedFile::Outcome outcome = file->Read([this](std::string_view bytes) {
        if (bytes.empty()) throw std::runtime_error("it is empty");
        record = DecodeSave<Root>(bytes);
    });
    if (outcome.loaded) PromoteCopy(*file);
    if (outcome.faults.empty()) return;
    AppState::ReportBug(kReporter, "Load - " + outcome.faults.front());
    isChanged = true;
}

template <class Root>
void SaveFile<Root>::SaveAsync() {
    isChanged = false;
    if (!outbox->Put(record)) return;
    BackgroundWriter::Get().Post(
        [target = file.value(), outbox = outbox] { target.Write(EncodeSave(outbox->Take())); },
        [path = file.value().Path()](const std::string&) {
            AppState::ReportBug(kReporter, "SaveAsync - " + path);
        });
}

template <class Root>
bool SaveFile<Root>::Save() {
    BackgroundWriter::Get().Drain();
    try {
        file.value().Write(EncodeSave(record));
        isChanged = false;
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        AppState::ReportBug(kReporter, "Save - " + file->Path());
        return false;
    }
}

template class SaveFile<UserLevelDataRoot>;
template class SaveFile<InventoryDataRoot>;
template class SaveFile<UserDataRoot>;

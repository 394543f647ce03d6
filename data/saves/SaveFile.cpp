#include "data/saves/SaveFile.h"

#include <algorithm>
#include <stdexcept>

#include "data/AppState.h"
#include "data/player/ItemInfo.h"
#include "data/saves/SaveFormat.h"
#include "data/saves/SaveSchema.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/UnsavedFiles.h"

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

template <class Root>
void CheckRange(Root&, const std::string&) {}

// Nothing in play takes more coins or boosters than the player has.
void CheckRange(InventoryDataRoot& inventory, const std::string& path) {
    const auto isCounted = [](std::string_view id) {
        return id == ItemId::kCoin || std::ranges::find(ItemId::kBoosters, id) != std::end(ItemId::kBoosters);
    };
    for (const auto& member : SaveSchema<InventoryDataRoot>::kMembers) {
        if (!isCounted(member.key)) continue;
        int& count = inventory.*std::get<int InventoryDataRoot::*>(member.field);
        if (count >= 0) continue;
        Log::Warning("{} holds {} {}, which cannot be; counting 0", path, count, member.key);
        count = 0;
    }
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
    if (IsEmptyWithoutCopy(file.value())) {
        Log::Warning("{} is empty and has no last good copy; it starts anew", file->Path());
        return;
    }
    const GuardedFile::Outcome outcome = file->Read([this](std::string_view bytes) {
        if (bytes.empty()) throw std::runtime_error("it is empty");
        record = DecodeSave<Root>(bytes);
    });
    if (outcome.loaded) {
        PromoteCopy(*file);
        CheckRange(record, file->Path());
    }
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
        [path = file.value().Path()](const std::string& error) {
            AppState::ReportBug(kReporter, "SaveAsync - " + path);
            UnsavedFiles::Failed(path, error);
        },
        [path = file.value().Path()] { UnsavedFiles::Written(path); });
}

template <class Root>
bool SaveFile<Root>::Save() {
    BackgroundWriter::Get().Drain();
    try {
        file.value().Write(EncodeSave(record));
        isChanged = false;
        UnsavedFiles::Written(file->Path());
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        AppState::ReportBug(kReporter, "Save - " + file->Path());
        UnsavedFiles::Failed(file->Path(), error.what());
        return false;
    }
}

template class SaveFile<UserLevelDataRoot>;
template class SaveFile<InventoryDataRoot>;
template class SaveFile<UserDataRoot>;

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/GuardedFile.h"
#include "engine/storage/Outbox.h"

// One save file and the record that it holds. A damaged file is set aside and its last good copy, or else a
// new record, takes its place. Failures are logged and reported as "BUG".
template <class Root>
class SaveFile {
public:
    // Comes before any load or save.
    void SetPath(std::string path);

    const Root& Get() const { return record; }
    Root& Change() {
        isChanged = true;
        return record;
    }
    bool IsChanged() const { return isChanged; }

    // A missing or empty file gives a new record only when it has no last good copy. A record with unsaved
    // changes is newer than the file and stays.
    void Load();
    // Hands a snapshot to the background writer.
    void SaveAsync();
    // Writes before it returns, and answers whether that worked.
    bool Save();

private:
    std::optional<GuardedFile> file;
    Root record;
    bool isChanged = false;
    std::shared_ptr<Outbox<Root>> outbox = std::make_shared<Outbox<Root>>();
};

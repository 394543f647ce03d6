/*
 * Reads a file with its copy as the fallback, and writes both. Read stops at the first source that
 * parses; one that throws is renamed by SetAside and reported in the outcome. If the renaming
 * fails, this object refuses to write from then on, and copies made later inherit that.
 */
#include "engine/storage/GuardedFile.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

GuardedFile::GuardedFile(std::shared_ptr<Files> files, std::string path)
    : files(std::move(files)), path(std::move(path)) {}

GuardedFile::Outcome GuardedFile::Read(const Parse& parse) {
    Outcome outcome;
    for (const std::string& source : {path, CopyPath()}) {
        try {
            const auto bytes = files->Read(source);
            // A missing file is no fault: with both missing, `loaded` stays false and `faults`
            // stays empty.
            if (!bytes) continue;
            parse(*bytes);
            outcome.loaded = true;
            if (source != path) Log::Warning("Using the last good copy of {}", path);
            break;
        } catch (const std::exception& error) {
            outcome.faults.push_back(
                fmt::format("{} is unreadable ({}); {}", source, error.what(), SetAside(source)));
            Log::Error("{}", outcome.faults.back());
        }
    }
    return outcome;
}

void GuardedFile::Write(std::string_view bytes) const {
    if (!writable) throw FileError(fmt::format("Cannot write {}: an unreadable file is in the way", path));
    // The copy comes second, so if the first replacement throws, the copy still holds the earlier
    // state.
    files->Replace(path, bytes);
    files->Replace(CopyPath(), bytes);
}

std::string GuardedFile::SetAside(const std::string& unreadable) {
    try {
        std::string aside = unreadable + ".unreadable";
        // Looks for a free name, since renaming onto a taken one could destroy a file set aside
        // before: ".unreadable", then ".unreadable-2", then ".unreadable-3".
        for (int number = 2; files->Exists(aside); ++number)
            aside = fmt::format("{}.unreadable-{}", unreadable, number);
        files->Rename(unreadable, aside);
        return "it is kept as " + aside;
    } catch (const FileError& error) {
        writable = false;
        return fmt::format("it is left as it is ({})", error.what());
    }
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/levels/RecordFile.h"

// One of the JSON files in the world's level folder.
class LevelFile {
public:
    // `name` is the path below that folder, without the ending.
    explicit LevelFile(std::string_view name);

    const std::string& Path() const { return path; }

    // Nothing, and a fault, when the file is missing or malformed.
    template <class Record>
    std::optional<std::vector<Record>> Read() {
        try {
            return ReadRecords<Record>(files, path);
        } catch (const FileError& error) {
            Report(error.what());
        }
        return std::nullopt;
    }

    // Each record, and for each what is wrong with its values, or nothing; see ReadEachRecord. No records,
    // and a fault, when the file is missing or is not JSON.
    template <class Record>
    std::vector<Record> ReadEach(std::vector<std::string>& faults) {
        try {
            return ReadEachRecord<Record>(files, path, faults);
        } catch (const FileError& error) {
            Report(error.what());
        }
        faults.clear();
        return {};
    }

    // Logs the reason as an error that names the file.
    void Refuse(std::string_view reason);
    // The last such message; empty while nothing has been refused.
    const std::string& Fault() const { return fault; }

private:
    void Report(std::string message);

    Files& files;
    std::string path;
    std::string fault;
};

#pragma once

#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "framework/json/JsonHelper.h"

// The records that `parse` makes of the text of a JSON file in the level files' form. Throws FileError,
// naming the file, when it is missing or malformed.
template <class Parse>
auto ParseRecordFile(Files& files, const std::string& path, Parse parse) {
    const std::optional<std::string> text = files.Read(path);
    if (!text) throw FileError(path + ": the file is missing");
    try {
        if (auto records = parse(*text)) return std::move(*records);
    } catch (const Brindle::JsonError& error) {
        throw FileError(path + ": " + error.what());
    }
    throw FileError(path + ": it has no member \"array\"");
}

template <class Record>
std::vector<Record> ReadRecords(Files& files, const std::string& path) {
    return ParseRecordFile(files, path, Brindle::JsonHelper::FromJson<Record>);
}

// As ReadRecords, but a record that is only of the wrong type costs itself alone: it is kept at its defaults,
// and `faults` says for each record what is wrong with it, or is empty.
template <class Record>
std::vector<Record> ReadEachRecord(Files& files, const std::string& path, std::vector<std::string>& faults) {
    return ParseRecordFile(files, path, [&](std::string_view text) {
        return Brindle::JsonHelper::FromJsonEach<Record>(text, faults);
    });
}

#pragma once

#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "framework/json/JsonHelper.h"

// The records of a JSON file in the level files' form. Throws FileError, naming the file, when it is missing
// or malformed.
template <class Record>
std::vector<Record> ReadRecords(Files& files, const std::string& path) {
    const std::optional<std::string> text = files.Read(path);
    if (!text) throw FileError(path + ": the file is missing");
    try {
        if (auto records = Brindle::JsonHelper::FromJson<Record>(*text)) return std::move(*records);
    } catch (const Brindle::JsonError& error) {
        throw FileError(path + ": " + error.what());
    }
    throw FileError(path + ": it has no member \"array\"");
}

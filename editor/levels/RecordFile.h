#pragma once

#include <string>
#include <vector>

#include "editor/Project.h"
#include "framework/json/JsonHelper.h"

// The records of a JSON file in the level files' form. Throws, naming the file, when it is missing or
// malformed.
template <class Record>
std::vector<Record> ReadRecords(Files& files, const std::string& path) {
    const std::optional<std::string> text = files.Read(path);
    if (!text) throw EditorError(path + ": the file is missing");
    try {
        if (auto records = Brindle::JsonHelper::FromJson<Record>(*text)) return std::move(*records);
    } catch (const Brindle::JsonError& error) {
        throw EditorError(path + ": " + error.what());
    }
    throw EditorError(path + ": it has no member \"array\"");
}

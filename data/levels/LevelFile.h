#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JsonHelper.h"

// One of the JSON files in the world's level folder.
class LevelFile {
public:
    // `name` is the path below that folder, without the ending.
    explicit LevelFile(std::string_view name);

    // Nothing, and a fault, when the file is missing or malformed.
    template <class Record>
    std::optional<std::vector<Record>> Read() {
        try {
            if (auto records = Brindle::JsonHelper::FromJson<Record>(Text())) return records;
            Refuse("it has no member \"array\"");
        } catch (const std::runtime_error& error) {
            Refuse(error.what());
        }
        return std::nullopt;
    }

    // Logs the reason as an error that names the file.
    void Refuse(std::string_view reason);
    // The last such message; empty while nothing has been refused.
    const std::string& Fault() const { return fault; }

private:
    std::string Text() const;

    std::string path;
    std::string fault;
};

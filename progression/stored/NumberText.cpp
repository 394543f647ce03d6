/*
 * Turns text such as "12/0,3,0" into the records {12} and {0, 3, 0}, and back. One field that is
 * not an int makes Parse give up the whole text. How many fields a record must have is left to the
 * callers.
 */
#include "progression/stored/NumberText.h"

#include "engine/util/Text.h"

namespace NumberText {

std::optional<std::vector<Record>> Parse(std::string_view text) {
    std::vector<Record> records;
    for (const std::string_view part : Text::Split(text, '/')) {
        Record& record = records.emplace_back();
        for (const std::string_view field : Text::Split(part, ',')) {
            const std::optional<int> number = Text::ToNumber<int>(field);
            if (!number) return std::nullopt;
            record.push_back(*number);
        }
    }
    return records;
}

std::string Format(const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        if (!text.empty()) text += '/';
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string(record[i]);
        }
    }
    return text;
}

}  // namespace NumberText

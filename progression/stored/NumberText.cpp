#include "progression/stored/NumberText.h"

#include <charconv>

namespace NumberText {

std::optional<std::vector<Record>> Parse(std::string_view text) {
    std::vector<Record> records(1);
    const char* const end = text.data() + text.size();
    for (const char* field = text.data();;) {
        int number = 0;
        const auto [separator, error] = std::from_chars(field, end, number);
        if (error != std::errc{}) return std::nullopt;
        records.back().push_back(number);

        if (separator == end) return records;
        if (*separator == '/')
            records.emplace_back();
        else if (*separator != ',')
            return std::nullopt;
        field = separator + 1;
    }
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

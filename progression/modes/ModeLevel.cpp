/*
 * Turns a mode's stored text into numbers and levels and back. Parsing is all or nothing: one bad
 * record rejects the whole text.
 */
#include "progression/modes/ModeLevel.h"

#include "progression/stored/NumberText.h"

std::optional<ModeText> ModeText::Parse(std::string_view text, int headCount, int levelCount,
                                        int catalogueSize) {
    const auto records = NumberText::Parse(text);
    if (!records || std::ssize(*records) != headCount + levelCount) return std::nullopt;

    ModeText parsed;
    for (const NumberText::Record& fields : *records) {
        // The first `headCount` records are single numbers, none negative; the rest are pairs of
        // level and state.
        if (std::ssize(parsed.head) < headCount) {
            if (fields.size() != 1 || fields[0] < 0) return std::nullopt;
            parsed.head.push_back(fields[0]);
            continue;
        }
        if (fields.size() != 2) return std::nullopt;
        // The cast comes before the range check, which is sound because an enum class without a
        // stated type can hold any int.
        const ModeLevel level{fields[0], static_cast<ModeState>(fields[1])};
        if (level.levelNumber < 1 || level.levelNumber > catalogueSize) return std::nullopt;
        if (level.state < ModeState::Locked || level.state > ModeState::Done) return std::nullopt;
        parsed.levels.push_back(level);
    }
    return parsed;
}

// "0/0,0" is blank and so is an empty text; "0/12,0" is not.
bool ModeText::IsBlank(std::string_view text) {
    return text.find_first_not_of("0/,") == std::string_view::npos;
}

// Writes the head before the levels, the order that Parse() expects.
std::string ModeText::Format() const {
    std::vector<NumberText::Record> records;
    for (int number : head) records.push_back({number});
    for (const ModeLevel& level : levels)
        records.push_back({level.levelNumber, static_cast<int>(level.state)});
    return NumberText::Format(records);
}

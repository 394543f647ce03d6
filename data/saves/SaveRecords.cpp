/*
 * Turns a save record into one readable text by walking its SaveSchema table through
 * ForEachMember, so a field added to a table shows up without further code here. TextOf has an
 * overload for each type that SavedMember can point to, and a new type there needs one here too.
 */
#include "data/saves/SaveRecords.h"

#include <algorithm>

#include "data/saves/SaveSchema.h"

namespace {

constexpr std::string_view kUnloggedMembers[] = {"dontShowRemoveAds", "showRemoveAdsCount", "giftNumber"};

std::string TextOf(bool flag) {
    return flag ? "True" : "False";
}
std::string TextOf(int number) {
    return std::to_string(number);
}
std::string TextOf(const std::string& text) {
    return text;
}

template <class Record>
std::string LogForm(const Record& record) {
    std::string text;
    ForEachMember(record, [&](const auto& member, const auto& value) {
        if (std::ranges::count(kUnloggedMembers, member.name) > 0) return;
        // A pack's field is its item id, with a letter in front where the id opens with a digit.
        const bool isPack = !member.key.empty() && member.name.substr(1) == member.key;
        // "i250coins" without its first letter equals its key and prints as "250coins : 0"; "coin"
        // gives "oin", not "Coin", and keeps its field name.
        text.append(text.empty() ? "" : " ").append(isPack ? member.key : member.name);
        text.append(" : ").append(TextOf(value));
    });
    return text;
}

}  // namespace

std::string UserLevelData::ToString() const {
    return LogForm(*this);
}
std::string InventoryDataRoot::ToString() const {
    return LogForm(*this);
}
std::string UserDataRoot::ToString() const {
    return LogForm(*this);
}

#pragma once

#include <map>
#include <vector>

// One record for each key, kept in the order in which the keys first came.
template <class Key, class Record>
class FirstSeen {
public:
    // A new key's record starts as `fresh`.
    Record& Get(const Key& key, const Record& fresh) {
        const auto [place, isNew] = places.try_emplace(key, records.size());
        if (isNew) records.push_back(fresh);
        return records[place->second];
    }

    const std::vector<Record>& Records() const { return records; }

private:
    std::map<Key, std::size_t> places;
    std::vector<Record> records;
};

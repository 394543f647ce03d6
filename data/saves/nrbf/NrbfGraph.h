#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <variant>

#include "data/saves/nrbf/Nrbf.h"

struct NrbfReference {
    std::int32_t id = 0;
};

// A member or an array element; null is the first alternative.
using NrbfValue = std::variant<std::monostate, bool, std::int32_t, NrbfReference>;

struct NrbfObject {
    std::shared_ptr<const NrbfClass> type;
    std::vector<NrbfValue> values;

    // Null also for a member that the class does not have.
    NrbfValue Member(std::string_view name) const;
};

using NrbfArray = std::vector<NrbfValue>;

// Everything that one MS-NRBF stream holds, as inert data.
struct NrbfGraph {
    NrbfReference root;
    std::map<std::int32_t, std::variant<NrbfObject, NrbfArray, std::string>> nodes;

    // What `value` refers to, or null for a null value. Anything else than a T there throws NrbfError.
    template <class T>
    const T* Follow(const NrbfValue& value) const {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const auto* reference = std::get_if<NrbfReference>(&value);
        const auto node = reference ? nodes.find(reference->id) : nodes.end();
        const T* target = node == nodes.end() ? nullptr : std::get_if<T>(&node->second);
        if (!target) throw NrbfError("a reference leads nowhere or to the wrong kind of record");
        return target;
    }

    // Whether the root refers, through others or itself, to every record.
    bool ReachesEveryRecord() const;
};

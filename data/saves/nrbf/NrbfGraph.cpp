/*
 * Looks up an object's members by name and walks the references from the root to find out whether
 * a record is left unreachable.
 */
#include "data/saves/nrbf/NrbfGraph.h"

#include <set>

NrbfValue NrbfObject::Member(std::string_view name) const {
    // values[i] belongs to type->members[i], so an object must not hold more values than its class
    // has members.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (type->members[i].name == name) return values[i];
    }
    return {};
}

bool NrbfGraph::ReachesEveryRecord() const {
    std::set<std::int32_t> reached;
    std::vector<std::int32_t> pending{root.id};
    const auto follow = [&](const NrbfArray& values) {
        for (const NrbfValue& value : values) {
            if (const auto* reference = std::get_if<NrbfReference>(&value)) pending.push_back(reference->id);
        }
    };
    while (!pending.empty()) {
        const std::int32_t id = pending.back();
        pending.pop_back();
        const auto node = nodes.find(id);
        // A repeated id is dropped, which ends cycles. An id without a record is dropped too, so
        // `reached` stays a subset of `nodes` and comparing sizes is enough.
        if (node == nodes.end() || !reached.insert(id).second) continue;
        if (const auto* object = std::get_if<NrbfObject>(&node->second)) follow(object->values);
        if (const auto* array = std::get_if<NrbfArray>(&node->second)) follow(*array);
    }
    return reached.size() == nodes.size();
}

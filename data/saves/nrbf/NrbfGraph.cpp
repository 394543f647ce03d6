#include "data/saves/nrbf/NrbfGraph.h"

NrbfValue NrbfObject::Member(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (type->members[i].name == name) return values[i];
    }
    return {};
}

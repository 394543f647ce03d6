/*
 * Stores the order in a DepthGroup on the label's own object, and reads it back through DrawState,
 * not from that component. RequireLabel guards both ways, so an object without a label is left as
 * it was.
 */
#include "framework/utilities/BRTextMeshEx.h"

#include "engine/core/Log.h"
#include "engine/draw/DepthGroup.h"
#include "engine/ui/Label.h"

namespace Brindle {
namespace {

bool RequireLabel(const Object& textMesh) {
    const bool found = textMesh.Get<Label>() != nullptr;
    if (!found) Log::Error("\"{}\" has no label to sort", textMesh.Name());
    return found;
}

}  // namespace

void BRTextMeshEx::SetSortingOrder(Object& textMesh, int order) {
    if (!RequireLabel(textMesh)) return;
    if (auto* group = textMesh.Get<DepthGroup>())
        group->sortingOrder = order;
    else
        textMesh.Add<DepthGroup>(order);
}

int BRTextMeshEx::GetSortingOrder(const Object& textMesh) {
    return RequireLabel(textMesh) ? DrawState::Of(textMesh).order.sortingOrder : 0;
}

}  // namespace Brindle

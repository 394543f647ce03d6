#pragma once

class Object;

// The sorting order of a label that stands in the world. For an object without a label both log an error, and
// the order reads as 0.
namespace Brindle::BRTextMeshEx {

void SetSortingOrder(Object& textMesh, int order);
int GetSortingOrder(const Object& textMesh);

}  // namespace Brindle::BRTextMeshEx

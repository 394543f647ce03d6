#pragma once

class Object;

// What start-up needs of the achievements, the quests, the daily bonus, the gifts and the modes.
namespace Progression {

// Adds their managers and banners to the main scene and their dialogs under the dialog manager's object, and
// has the puzzle and the inventory report to the quests. Call it once, before the dialog manager wakes.
void AddToScene(Object& scene, Object& popupManager);

}  // namespace Progression

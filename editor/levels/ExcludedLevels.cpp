#include "editor/levels/ExcludedLevels.h"

#include <algorithm>

#include "puzzle/shooter/Boosters.h"
#include "tutorial/TutorialInfo.h"

namespace {

constexpr int kPickedLevels[] = {125,  136,  219,  414,  415,  425,  426,  427,  429, 431, 433, 437, 440,
                                 473,  480,  484,  488,  498,  563,  577,  598,  622, 629, 637, 641, 664,
                                 671,  673,  676,  684,  692,  695,  698,  704,  705, 710, 716, 717, 718,
                                 721,  731,  733,  747,  758,  772,  842,  873,  876, 887, 923, 993, 1039,
                                 1052, 1061, 1063, 1069, 1077, 1145, 1159, 1177, 1416};

// Below it a stage would show locked boosters. Unlimited moves, not among them, are open in a treasure-hunt
// stage once the player has been given them.
constexpr int LastUnlockLevel() {
    return std::ranges::max(kBoosters, {}, &Booster::unlockLevel).unlockLevel;
}

}  // namespace

bool IsExcludedFromModes(int levelNumber) {
    return levelNumber < LastUnlockLevel() || TutorialInfo::GetTutorial(levelNumber, 0) ||
           std::ranges::binary_search(kPickedLevels, levelNumber);
}

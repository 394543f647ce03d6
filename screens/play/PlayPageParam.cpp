/*
 * Looks up the package and level for a number in AppState and packs them into the page's
 * parameter, adding flag and index for a hunt stage.
 */
#include "screens/play/PlayPageParam.h"

#include "data/AppState.h"

PlayPageParam PlayPageParam::ForLevel(int levelNumber) {
    return {.currentPackage = AppState::GetPackageOf(levelNumber),
            .currentLevel = AppState::GetLevel(levelNumber)};
}

PlayPageParam PlayPageParam::ForHuntStage(int levelNumber, int index) {
    PlayPageParam param = ForLevel(levelNumber);
    param.isTreasureHunt = true;
    param.treasureHuntIndex = index;
    return param;
}

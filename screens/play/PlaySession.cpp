/*
 * Keeps the current package and level in step with the mode being played. In a time attack or a
 * hunt the mode's index leads and the level is looked up from it; in the catalogue and the editor
 * the level itself leads. A level is chosen first, by the constructor or Advance, and LoadBoard
 * then deals with whichever level is current.
 */
#include "screens/play/PlaySession.h"

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelValidation.h"
#include "engine/core/Log.h"
#include "framework/pages/BRPageManager.h"
#include "progression/modes/TimeAttackHelper.h"
#include "progression/modes/TimeAttackRules.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/modes/TreasureHuntRules.h"

using Brindle::BRPageManager;

// A time attack arrives without a level, so its first one is selected here, while timeAttackIndex
// is still 0.
PlaySession::PlaySession(const PlayPageParam& param) : PlayPageParam(param) {
    if (!isTimeAttack) return;
    isTreasureHunt = false;
    SelectTimeAttackLevel();
    givenTime = TimeAttackHelper::GetGivenTime();
}

int PlaySession::LevelNumber() const {
    // With no level the number is 0, so callers need no null check of their own.
    return currentLevel ? currentLevel->levelNumber : 0;
}

bool PlaySession::LoadBoard() const {
    if (!currentLevel) {
        Log::Error("The play screen was opened without a level");
        return false;
    }
    if (!isEdit) return AppState::LoadLevel(LevelNumber()) != nullptr;

    // The editor's levels are never read again from their file: that would undo unsaved work.
    const std::optional<std::string> fault = FindLevelFault(*currentLevel);
    if (fault)
        Log::Error("Level {} of {} cannot be played: {}", LevelNumber(), currentPackage->levels, *fault);
    return !fault;
}

// Each false is returned before anything changes, so the session then still holds the level just
// played.
bool PlaySession::Advance() {
    if (isTimeAttack) {
        if (timeAttackIndex + 1 == TimeAttackRules::kLevelCount) return false;
        ++timeAttackIndex;
        SelectTimeAttackLevel();
    } else if (isTreasureHunt) {
        if (StageNumber() == TreasureHuntRules::kStageCount) return false;
        ++treasureHuntIndex;
        SelectHuntStage();
    } else if (LevelData* next = LevelManager::NextLevel(*currentPackage, *currentLevel)) {
        currentLevel = next;
    } else {
        // The package has no further level. A test play ends here; the catalogue goes on by
        // number, relying on numbers that run on across packages: after level N the next package
        // begins with N + 1.
        if (isEdit || !LevelManager::NextPackage(*currentPackage)) return false;
        Select(LevelNumber() + 1);
    }
    return true;
}

void PlaySession::SelectHuntStage() {
    Select(TreasureHuntHelper::GetLevel(treasureHuntIndex).levelNumber);
}

void PlaySession::SelectTimeAttackLevel() {
    Select(TimeAttackHelper::GetLevel(timeAttackIndex).levelNumber);
}

void PlaySession::Select(int levelNumber) {
    currentPackage = AppState::GetPackageOf(levelNumber);
    currentLevel = AppState::GetLevel(levelNumber);
}

bool PlaySession::IsHuntOver() const {
    return isTreasureHunt && TreasureHuntHelper::IsOver();
}

void PlaySession::Leave() const {
    if (isEdit)
        BRPageManager::Change("EditPage");
    else if (isTimeAttack)
        BRPageManager::Change("TimeAttackPage");
    else if (isTreasureHunt)
        BRPageManager::Change("TreasureHuntLevelPage");
    else
        BRPageManager::Change("LevelPage", LevelNumber());
}

void PlaySession::LeaveUnplayable() const {
    if (isEdit) return Leave();
    // There may be no current level here, so the map opens at the last opened one instead of at
    // LevelNumber, which could be 0.
    BRPageManager::Change("LevelPage", AppState::GetLastOpenedLevel().levelNumber);
}

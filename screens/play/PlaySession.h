#pragma once

#include "screens/play/PlayPageParam.h"

// What the play screen is playing: the mode, and the level that is on the board. It moves on from level to
// level as the mode prescribes.
struct PlaySession : PlayPageParam {
    PlaySession() = default;
    explicit PlaySession(const PlayPageParam& param);

    int LevelNumber() const;
    int StageNumber() const { return treasureHuntIndex + 1; }
    // Reads the level's board if need be. False, and logged, when it cannot be played.
    bool LoadBoard() const;
    // To the next level of the run, the hunt, the edited package or the catalogue; false after the last.
    bool Advance();
    // Takes the level that the hunt now has for this stage.
    void SelectHuntStage();

    // Whether the hunt's week has ended since the stage began: its page then shows the new week's hunt, and
    // no stage of the old one is started again.
    bool IsHuntOver() const;
    // To the page that this mode is started from.
    void Leave() const;
    // To the map, or from a test play to the editor.
    void LeaveUnplayable() const;

    int timeAttackIndex = 0;
    // The seconds on the clock at the start of a run.
    float givenTime = 0;

private:
    void Select(int levelNumber);
    void SelectTimeAttackLevel();
};

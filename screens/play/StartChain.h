#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "puzzle/ShooterState.h"
#include "tutorial/TutorialInfo.h"

class PlayPage;
class TutorialPopup;

// What lies between the board sliding in and the first shot, each waiting for the one before to close: the
// consent question, the level's tutorial or else the daily bonus, and the daily quests. The shooter is parked
// until the last has gone.
class StartChain : public Component {
public:
    // The shooter slides up to `bottomPosition`.
    StartChain(PlayPage& page, Object& bottomPosition) : page(page), bottomPosition(bottomPosition) {}

    void Subscribe();
    // Before a level is loaded.
    void Reset();

    bool IsTutorialShown() const;
    void CloseTutorial();

private:
    void OnCreate() override;
    void OnPuzzleReady();
    Routine CoGameStart();

    const TutorialInfo::Tutorial* TutorialAt(int step) const;
    void ShowTutorial(int step);
    std::vector<Handle<Object>> TargetsOf(const TutorialInfo::Tutorial& row) const;
    void OnCloseTutorial(const TutorialInfo::Tutorial& row);
    void HideTutorial();
    void ShowDragHint();
    void ShowDailyBonus();
    void ShowDailyQuest();
    void ParkShooter();
    void RestoreShooter();

    PlayPage& page;
    Object& bottomPosition;
    Handle<TutorialPopup> tutorial;
    Handle<Object> tutoTouchArea;
    ShooterState tempShooterState = ShooterState::None;
};

#pragma once

#include "engine/core/Object.h"

class Label;

// The big words that flash up over the board: praise for a good drop, and the warning at five moves.
class Callouts : public Component {
public:
    // Nothing for a small drop.
    void ShowPraise(int dropCount);
    void ShowMovesLeft();
    void HideAll();

private:
    void OnCreate() override;
    Routine CoPraiseAnimation();
    Routine CoMoveLeftAnimation();

    Handle<Label> praiseText;
    Handle<Object> moveLeftText;
    RoutineId praising;
    RoutineId warning;
};

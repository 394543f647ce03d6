#pragma once

#include <vector>

#include "board/grid/BubbleGrid.h"
#include "puzzle/ScoreInfo.h"
#include "puzzle/rules/BoardRules.h"
#include "puzzle/rules/PendingReports.h"
#include "puzzle/rules/TurnListener.h"

// A board in play, as all the rules see it.
struct BoardContext {
    // The shot that is being aimed or resolved, as far as the firecrackers need to know it.
    struct Shot {
        Vec2 origin{0};  // In the world.
        Vec2 direction{0, 1};
        // The first line on screen when it was fired.
        int screenTopY = 0;
        // How long a rocket takes to reach the board.
        float rocketDelay = 0;
        // It takes the way of the ball before it, as far as that is still free.
        bool repeatsPath = false;
    };

    // Runs every routine of a turn, so stopping its routines stops the turn.
    Component& runner;
    BubbleGrid& grid;
    // For falling bubbles and flying rockets: it has the board's scale, but never slides.
    Object& looseLayer;
    // Bubbles fall to its height.
    Object& dropPosition;
    ScoreInfo& scoreInfo;
    TurnListener& listener;
    BoardRules rules;

    // What random colours are drawn from; never empty in play.
    std::vector<int> palette;
    Shot shot;
    // Pops, breaks and falls give their pieces back to the pool through it.
    PendingReports reports;
};

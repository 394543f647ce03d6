#pragma once

#include <optional>
#include <span>

#include "puzzle/aim/ShotPath.h"
#include "puzzle/rules/BoardContext.h"

// Follows a shot from the shooter to the board, off the side walls. It only looks, and changes nothing.
// A shot's origin is given in the world, and all answers are in the board's frame.
class ShotTracer {
public:
    explicit ShotTracer(const BoardContext& board) : board(board) {}

    // The aim from the ball towards a touch, kept off the horizontal; nothing for a touch well below the
    // ball.
    static std::optional<Vec2> AimDirection(Vec2 touch, Vec2 ball);

    // Overwrites `path`, whose memory is used again.
    void Trace(Vec2 origin, Vec2 direction, ShotPath& path) const;
    Brindle::Point Landing(Vec2 origin, Vec2 direction) const;
    // Ends the path in the last cell on it that is free now.
    void SettleLanding(ShotPath& path) const;
    // Fills `dots` with the places of the aim dots, as far as the shot gets, and answers how many to show.
    int LayDots(Vec2 origin, Vec2 direction, bool isRocket, std::span<Vec2> dots) const;

private:
    class Ray;

    Brindle::Point CellAt(Vec2 position) const;

    const BoardContext& board;
    // Spares `Landing` an allocation: a bot asks it hundreds of times a turn.
    mutable ShotPath scratch;
};

#pragma once

#include <functional>

#include "board/bubble/Bubble.h"
#include "puzzle/shooter/BallColors.h"

class PuzzleCtrl;

// The two plain balls of the shooter: the current one, and the smaller next one beside it. Each is shown
// only while a move is left for it. It keeps `ballChangeState`, which holds input while they move.
class ShooterBalls {
public:
    explicit ShooterBalls(PuzzleCtrl& puzzle);

    // Null while not shown.
    Bubble* Current() const { return Shown(shooter); }
    Bubble* Next() const { return Shown(nextShooter); }
    // A new piece at the current ball's place.
    Bubble& TakeBall(const BubbleData& data) const;

    // Gives every ball back, a booster's too.
    void Reset();
    // The first two balls of a level.
    void Load();
    // After a plain shot: the next ball moves up, and a new one takes its place.
    void Reload();
    void Swap();
    // Hands the current ball over, or else the next; null when there is neither.
    Bubble* Release();
    // After moves have been added to that many.
    void OnMovesAdded(int movesBefore);
    // Recolours a ball whose colour has left the board.
    void CheckRemainShooter();

    // They shrink away to make room for a booster, and grow back.
    void StepAside(std::function<void()> done);
    void ComeBack();
    // Keeps input held, whatever the balls do, while collected items fly to the shooter.
    void SetAwaitingItems(bool value);
    // Ends their animation at once.
    void Settle();

private:
    static Bubble* Shown(Bubble* ball) { return ball && ball->Owner().IsActiveSelf() ? ball : nullptr; }

    void CreateNextShooter(const BallColors::Choice& choice);
    void Slide(Bubble& ball, const Object& slot, float arc, float scale) const;
    void Place(Bubble* ball, const Object& slot, float scale) const;
    Vec3 PlaceOf(const Object& slot) const;
    void ShowByMoves() const;
    void BeginChange(std::function<void()> done = {});
    void UpdateChangeState();

    PuzzleCtrl& puzzle;
    BallColors colors;
    Lease<Bubble> shooter;
    Lease<Bubble> nextShooter;
    RoutineId change;
    bool isChanging = false;
    bool isAside = false;
    bool isAwaitingItems = false;
};

#pragma once

class FirecrackerCharge;
class PuzzleCtrl;
struct Booster;

// Books each shot: in the player's counters and inventory, with the achievements that those earn, and towards
// the hints that the early levels give at the third shot.
class ShotLedger {
public:
    ShotLedger(PuzzleCtrl& puzzle, FirecrackerCharge& charge) : puzzle(puzzle), charge(charge) {}

    void Reset() { commonShootCount = 0; }
    // `booster` is null for a plain ball.
    void Book(const Booster* booster);
    // Once a turn.
    void ShowItemTutorial();

private:
    void UseItem(const Booster& booster) const;
    // The booster that this level introduces and gives away, or null.
    const Booster* Introduced() const;

    PuzzleCtrl& puzzle;
    FirecrackerCharge& charge;
    int commonShootCount = 0;
};

#pragma once

class PuzzleCtrl;

// The free firecracker that enough fallen bubbles earn.
class FirecrackerCharge {
public:
    static constexpr int kBoosterDropCount = 30;

    explicit FirecrackerCharge(PuzzleCtrl& puzzle) : puzzle(puzzle) {}

    // Empties the gauge, and shows it if this level has firecrackers.
    void Reset() const;
    // Answers whether the fall counts; if so, call `Refresh` once it has been seen to reach the gauge.
    bool CountFall() const;
    void Refresh() const;
    void Spend() const;

private:
    PuzzleCtrl& puzzle;
};

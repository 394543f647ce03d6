#pragma once

#include <unordered_map>

#include "board/bubble/Bubble.h"

// The pieces whose routines have points still to hand over. One piece can play more than one such routine at
// a time: a cover peels, a white bubble fills or a two-colour bubble loses a colour while a special's blast
// pops the same piece. Every routine of a piece ends as soon as the piece is back in the pool, so a piece
// that leaves play goes back only once the last of them has reported, and is hidden until then.
class PendingReports {
public:
    // A routine of the piece that ends in points has started.
    void Expect(Bubble& piece);
    // One of them has handed its points over.
    void Reported(Bubble& piece);
    // The piece has left play: it goes back to the pool now, or hidden with its last report.
    void GiveBack(Bubble& piece);
    // Gives back every piece that is waiting. For when the routines have been stopped.
    void Reset();
    // Points are still on their way from a piece that is not back in the pool.
    bool IsAnyDue() const;

private:
    struct Piece {
        Lease<Bubble> use;
        int due = 0;
        bool isLeaving = false;
    };

    // That of the piece's present use.
    Piece& Find(Bubble& piece);
    void Forget(Bubble& piece, bool isLeaving);

    // Only pieces with reports due.
    std::unordered_map<const Bubble*, Piece> pieces;
};

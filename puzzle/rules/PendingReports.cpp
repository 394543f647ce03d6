#include "puzzle/rules/PendingReports.h"

#include <algorithm>
#include <utility>

#include "framework/pool/BRPool.h"

using Brindle::BRPool;

void PendingReports::Expect(Bubble& piece) {
    ++Find(piece).due;
}

void PendingReports::Reported(Bubble& piece) {
    Piece& entry = Find(piece);
    if (entry.due > 0) --entry.due;
    if (entry.due == 0) Forget(piece, entry.isLeaving);
}

void PendingReports::GiveBack(Bubble& piece) {
    Piece& entry = Find(piece);
    if (entry.due == 0) {
        Forget(piece, true);
        return;
    }
    entry.isLeaving = true;
    piece.Owner().SetActive(false);
}

void PendingReports::Reset() {
    for (const auto& [address, entry] : std::exchange(pieces, {}))
        if (entry.isLeaving) BRPool::Abandon(entry.use.Get());
}

bool PendingReports::IsAnyDue() const {
    return std::ranges::any_of(pieces,
                               [](const auto& item) { return item.second.due > 0 && item.second.use; });
}

// A routine that was stopped, or cut when its piece went back to the pool, never reports; what it left here
// belongs to an earlier use of the piece.
PendingReports::Piece& PendingReports::Find(Bubble& piece) {
    Piece& entry = pieces[&piece];
    if (entry.use != &piece) entry = {.use = piece};
    return entry;
}

void PendingReports::Forget(Bubble& piece, bool isLeaving) {
    pieces.erase(&piece);
    if (isLeaving) BRPool::Abandon(piece);
}

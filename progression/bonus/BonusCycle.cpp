/*
 * Decides from two dates and a given day which stage a cycle is in, whether it is over, and how it
 * resumes after a gap.
 */
#include "progression/bonus/BonusCycle.h"

BonusCycle::Stage BonusCycle::StageOn(Date today) const {
    if (received >= today) return Stage::Received;
    return received + 1 == today ? Stage::Waiting : Stage::Missed;
}

bool BonusCycle::IsOverOn(Date today) const {
    const Stage stage = StageOn(today);
    if (stage == Stage::Received) return false;
    return IndexOf(received) >= kDayCount - 1 || (stage == Stage::Waiting && today < start);
}

BonusCycle BonusCycle::ContinuedOn(Date today) const {
    // If the 10th was taken and today is the 13th, both dates move by 2: the 12th now counts as
    // taken, and today's index is the next one.
    return MovedBy(today - received - 1);
}

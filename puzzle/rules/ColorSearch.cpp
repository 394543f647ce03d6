/*
 * Grows colour groups outward from one bubble over the grid's neighbour lists. The list of a group
 * doubles as the queue of bubbles still to be looked around, so the nearest are reached first. The
 * quick check stops at the third member; the full searches go on to the end and note the ring of
 * each bubble.
 */
#include "puzzle/rules/ColorSearch.h"

#include <algorithm>
#include <utility>

#include "board/grid/BubbleGrid.h"
#include "puzzle/rules/CellMap.h"

namespace ColorSearch {
namespace {

bool IsPlainDuo(const BubbleData& data) {
    return data.t == BubbleType::Normal && ColorCode::IsDuo(data.c);
}

}  // namespace

bool IsMatchTarget(const Bubble& bubble, int color) {
    const BubbleData& data = bubble.bubbleInfo;
    if (!IsColorType(data.t) || !IsDestroyType(data.t)) return false;
    return IsPlainDuo(data) ? ColorCode::Holds(data.c, color) : data.c == color;
}

bool IsMatchable(const BubbleGrid& grid, const Bubble& bubble) {
    InlineList<const Bubble*, kSmallestGroup> group;
    group.push_back(&bubble);
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Bubble* neighbor : grid.GetNeighborBubbles(*group[i])) {
            if (IsMatchTarget(*neighbor, bubble.bubbleInfo.c)) AddOnce(group, neighbor);
            // Asked after each addition, so the list, which has room for three, never gets a
            // fourth.
            if (group.size() == kSmallestGroup) return true;
        }
    }
    return false;
}

std::vector<Member> GetStepMatchBubble(const BubbleGrid& grid, Bubble& origin, int color,
                                       bool isContainWhiteBubble) {
    std::vector<Member> group{{&origin, 0, color}};
    CellMap<bool> visited;
    visited[origin.Cell()] = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // A copy, as adding to the group can move its storage while the neighbours are still being
        // walked.
        const Member from = group[i];
        if (!IsColorType(from.bubble->bubbleInfo.t)) continue;
        for (Bubble* neighbor : grid.GetNeighborBubbles(*from.bubble)) {
            const bool joins = IsMatchTarget(*neighbor, color) ||
                               (isContainWhiteBubble && neighbor->bubbleInfo.t == BubbleType::White);
            // Marked on joining, so a bubble beside several members enters once, by the shortest
            // way.
            if (joins && !std::exchange(visited[neighbor->Cell()], true))
                group.push_back({neighbor, i == 0 ? 0 : from.ring + 1, color});
        }
    }
    return group;
}

std::vector<Member> GetColorTypeStepMatchBubbles(const BubbleGrid& grid, Bubble& origin,
                                                 bool isContainWhiteBubble) {
    const int code = origin.bubbleInfo.c;
    if (!IsPlainDuo(origin.bubbleInfo)) return GetStepMatchBubble(grid, origin, code, isContainWhiteBubble);

    std::vector<Member> merged;
    CellMap<bool> taken;
    // The tens colour goes first and wins: a bubble in both groups keeps that colour and ring,
    // even if the ones colour reaches it sooner.
    for (const int color : {ColorCode::Tens(code), ColorCode::Ones(code)}) {
        for (const Member& member : GetStepMatchBubble(grid, origin, color, isContainWhiteBubble))
            if (!std::exchange(taken[member.bubble->Cell()], true)) merged.push_back(member);
    }
    std::ranges::stable_sort(merged, {}, &Member::ring);
    return merged;
}

}  // namespace ColorSearch

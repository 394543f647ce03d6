#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "puzzle/hud/BubbleProgress.h"

// The show for using unlimited moves: the booster's sign swells up with three stars, and then the sign flies
// to the moves and the stars to the score bar. Its object is active only while it plays.
class UnlimitedMovesShow : public Component {
public:
    Tween Play(const Object& moves, const BubbleProgress& scoreProgress);

private:
    void OnCreate() override;

    Handle<Object> hand;
    std::array<Handle<Object>, BubbleProgress::kStarCount> stars;
};

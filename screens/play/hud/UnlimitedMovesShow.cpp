/*
 * Plays the hand and its stars as one sequence: they swell together, then fly apart to the moves
 * and to the stars of the score. Places and scale are set at each start, so the show can be played
 * again.
 */
#include "screens/play/hud/UnlimitedMovesShow.h"

#include "widgets/Parts.h"

namespace {

constexpr Vec3 kStarPlaces[] = {{2.4f, 27.9f, 0}, {17.1f, 21.5f, 0}, {27.8f, 13.2f, 0}};
constexpr float kSwellTime = 0.5f;
constexpr float kFlightTime = 0.75f;

}  // namespace

void UnlimitedMovesShow::OnCreate() {
    hand = Parts::Picture(Owner(), "icon_unlimitedmoves", {}, 72).Owner();
    for (Handle<Object>& star : stars) star = Parts::Picture(Owner(), "star", {}, 24).Owner();
    Owner().SetActive(false);
}

Tween UnlimitedMovesShow::Play(const Object& moves, const BubbleProgress& scoreProgress) {
    Object& show = Owner();
    show.SetScale(2);
    show.SetActive(true);
    hand->SetLocalPosition({});

    // The flights come last, so that in each frame they set their places after the scale has changed.
    Sequence sequence(show);
    // The growth takes the first 0.5 seconds and the shrinking the next 0.5. The flights start
    // with the shrinking and last until 1.25.
    sequence.Append(Tween::Scale(show, 3, kSwellTime).SetEase(Ease::OutBack))
        .Append(Tween::Scale(show, 1.1f, kSwellTime).SetEase(Ease::OutBack))
        .Insert(kSwellTime, Tween::Move(*hand, moves.Position(), kFlightTime));
    // Each star needs a partner at the same index in kStarPlaces and in the score's stars.
    for (std::size_t index = 0; index < stars.size(); ++index) {
        stars[index]->SetLocalPosition(kStarPlaces[index]);
        const Vec3 target = scoreProgress.stars[index]->Owner().Position();
        sequence.Insert(kSwellTime, Tween::Move(*stars[index], target, kFlightTime));
    }
    return sequence.OnComplete([&show] { show.SetActive(false); });
}

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/kinds/BubbleColor.h"
#include "board/kinds/BubbleState.h"
#include "board/kinds/BubbleTraits.h"
#include "data/levels/BubbleData.h"
#include "engine/core/Object.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/Point.h"
#include "framework/pool/BRRecycleItem.h"

class Animator;
class BubbleGrid;
class SpriteRenderer;
struct BubbleLook;
struct GridLayout;

// The pooled piece that stands for a bubble wherever one is shown: in a cell, in the shooter or in flight. It
// decides nothing: the board and the puzzle tell it what to be and which of its routines to play.
//
// Start its routines on your own object. Each ends, without calling back, as soon as the piece returns to the
// pool, so none can touch the piece's next use: give a piece back only once every routine of it that ends in
// points has called back, or those points are lost. They are defined by topic: BubblePops.cpp for those that
// score, BubbleChanges.cpp and BubbleMoves.cpp for the rest.
class Bubble : public Brindle::BRRecycleItem {
public:
    // Gets the piece and its points as a routine's last step, and decides whether the piece is given back.
    using ReturnPoint = std::function<void(Bubble& bubble, int score)>;
    // Gets the piece that flew, to give it back.
    using Landed = std::function<void(Bubble& flyer)>;

    struct Scoring {
        // Without it no score is shown and 0 is reported.
        bool isScore = true;
        int comboCount = 1;
        ReturnPoint returnPoint;
    };

    // A piece from the pool, at the origin of `parent`.
    static Bubble& Take(Object& parent);

    // Gives the piece its record and look, and leaves it resting whatever `cause` is. `Stone` also shows a
    // stone's hit. The editor's look shrinks covers and marks a big block's cells.
    void SetData(BubbleData data, BubbleState cause = BubbleState::Stay, bool isEdit = false);

    Brindle::Point Cell() const { return {bubbleInfo.x, bubbleInfo.y}; }
    bool IsResting() const { return state == BubbleState::Stay; }
    // That of the grid which it hangs under, or else a level's.
    const GridLayout& Layout() const;
    // The big block that a `Child` belongs to; any other piece is its own anchor.
    Bubble& Anchor();
    void SetBigBubbleParent(Bubble& anchor) { bigBubbleParent = anchor; }
    int GetPopScore() const { return matchScore; }
    int GetDropScore() const { return dropScore; }

    // Hands a firecracker's rocket over to the caller, who gives it back to the pool. Its states are "idle"
    // and "play", in which it flies off along its own upward axis.
    Animator* GetAnimator();
    void PlayAnimator(std::string_view animatorName);

    void StartTail();
    // A trail that grows to twice the size. Does nothing to a piece that has one.
    void StartShooterComboTail();
    void StopTail();
    bool HasTail() const { return tail; }

    // Popping, breaking and falling. `offsetTime` is the wait before anything shows.

    // A two-colour bubble that a plain ball or a rainbow hits loses `matchColor` at once, and is drawn anew.
    Routine CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, int matchColor,
                             Scoring scoring);
    Routine CoAnimationSpecialMatch(float offsetTime, Scoring scoring);
    // Breaks what `kind` names: a chain, stone, iron, metal, spike, shuriken, honey, white hole or octopus
    // balloon, or a cover of ice, cloud, space dust or ink over a piece that the caller has made `Normal`.
    Routine CoAnimationBreak(BubbleType kind, float offsetTime, Scoring scoring);
    // Fills a white bubble with the colour that the caller has written into its record.
    Routine CoAnimationWhite(float offsetTime, Scoring scoring);
    // The positions are in the board's frame. Reports `dropScore`.
    Routine CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                            ReturnPoint returnPoint);
    // The same, run by the piece itself.
    void AnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                       ReturnPoint returnPoint);
    // One of the unused moves, which fly up and pop when a level is cleared; `clearIndex` counts them from 1.
    Routine CoClearAnimation(int clearIndex, ReturnPoint returnPoint);

    // Changes. The first four write the record at once, the others after the wait.

    Routine CoChangeShiningBubble(float offsetTime, int color);
    Routine CoChangeWaterballoonBubble(float offsetTime, int color);
    Routine CoChangeRotationFirecracker(float offsetTime);
    Routine CoChangeWhitehole2(float offsetTime);
    Routine CoChangeLockBubble(float offsetTime);
    Routine CoChangeShurikenBubble(float offsetTime);
    Routine CoChangeInk(float offsetTime);
    // `colors` must not be empty.
    Routine CoChangePaintBubble(float offsetTime, std::vector<int> colors);
    Routine CoRotateSpinner(float offsetTime);
    void AnimationWhitehole();

    // Moves. Cells are those of the grid that the piece hangs under.

    // Leaves the record and the grid alone.
    Routine CoMove(float offsetTime, Brindle::Point cell);
    // Grows and flies to the cell of its own record.
    Routine CoFlyBubble();
    // In these two a fresh piece flies to `target`, which then takes the kind and the code of `data`, unless
    // it has stopped being a plain bubble at rest on the board.
    Routine CoPropagateHoney(Lease<Bubble> target, BubbleData data, Landed callback);
    Routine CoFlySpaceDust(float delay, Lease<Bubble> target, BubbleData data, Landed callback);
    // The nudge from a shot that lands `distance` away: out by `offset` times `strength`, and back.
    void Bounce(Vec2 offset, float strength, float distance);
    Routine CoAppearBubble(std::function<void()> callback, float scale = 1);
    Routine CoDisappearBubble(std::function<void()> callback);

    BubbleData bubbleInfo;
    BubbleState state = BubbleState::Stay;
    Lease<Bubble> bigBubbleParent;

    // The effect chain's notes on this turn; `SetData` resets the last four.
    Lease<Bubble> hitBubble;
    float effectTime = 0;
    int matchedColor = ColorCode::kNone;
    int matchScore = 0;
    int dropScore = 0;

    // The main layer, the overlay in front of it, and the colour under a cover.
    Handle<SpriteRenderer> sprite;
    Handle<SpriteRenderer> sprite2;
    Handle<SpriteRenderer> bubbleIn;
    // What else some kinds show: an idle effect or a white bubble's fill, and a firecracker's rocket.
    Handle<Object> etc;
    Handle<Animator> animator;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::array<SpriteRenderer*, 3> Layers() const { return {sprite, sprite2, bubbleIn}; }
    void DoDataExchange(bool isEdit);
    void ReadScores();
    void Draw(const BubbleLook& look);
    void DrawLayers(const BubbleLook& look);
    void Redraw();
    void DestroyExtras();
    BubbleGrid* Grid() const;

    void ShowPop(BubbleType hitType, int matchColor);
    void ShowSpecial();
    void ShowBreak(BubbleType kind);
    void Swell();
    void FadeOut(float duration);
    void SetDepth(float z);
    Routine CoReport(Scoring scoring);
    void TryFallStep(const char* from, const std::function<void()>& step);
    void ReportFallBug(const char* from, const char* error) const;

    void ChangePhase(BubbleType kind);

    void Settle();
    void GrowToCell();
    void MoveToCell(Brindle::Point cell, float duration);
    void DressAsFlyer(BubbleType kind);
    void LandOn(Bubble* target, const BubbleData& data);

    Lease<Object> tail;
    Tween motion;
    Tween growth;
};

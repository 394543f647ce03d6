/*
 * Checks which pictures a bubble shows for its record, and what a redraw clears away or leaves
 * alone. Since pieces are reused, the tests draw one piece several times, where a layer, scale or
 * extra object left from the previous record would show up. The copy for a canvas, the popup for
 * moves and the effects are checked as well, the last of them through the error log.
 */
#include <gtest/gtest.h>

#include "board/BoardTemplates.h"
#include "board/bubble/BubbleRect.h"
#include "board/bubble/Tail.h"
#include "board/effects/BubbleEffect.h"
#include "board/effects/RemainPlusMinus.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/pool/BRPool.h"
#include "platform/headless/Headless.h"
#include "tests/board/SmallBoard.h"

namespace {

using enum BubbleType;
using Brindle::BRPool;

// In a two-color code the units digit picks the full picture and the tens digit the half over it:
// 42 gives b_blue with b_pink_duo. With isEdit, records that play would hide or resolve first have
// pictures too; a Child is empty without it and shows b_ice with it.
TEST(BubbleLook, OnePieceIsDrawnAnewForEachKindAndCode) {
    const struct {
        BubbleType kind;
        int code;
        const char* look;
        bool isEdit = false;
    } cases[] = {
        {Normal, 42, "b_blue b_pink_duo"},
        {Ice, 5, "b_sky b_ice"},
        {Normal, 5, "b_sky"},
        {Spinner, 3, "b_orange iron_spinner"},
        {Stone2x2_R, 0, "stone_2x2_04"},
        {Stone, 1, "b_stone1"},
        {Coin, 2, "img_coin clear_bubble"},
        {Firecracker, 0, ""},
        {Child, 0, ""},
        {Child, 0, "b_ice", true},
        {Lock, 99, "b_random b_lock_close", true},
        {Normal, 96, "b_group1 b_group4_duo", true},
        {Duo, 99, "b_pink b_orange_duo", true},
    };
    SmallBoard board;
    Bubble& piece = board.Put({});
    for (const auto& test : cases) {
        piece.SetData({0, 0, test.code, test.kind}, BubbleState::Match, test.isEdit);
        EXPECT_EQ(board.Look(piece), test.look);
        EXPECT_TRUE(piece.IsResting());
    }
    // The half size belongs to the edit look, so the next plain draw has to set the scale back to
    // 1.
    piece.SetData({0, 0, 1, Cloud}, BubbleState::Stay, true);
    EXPECT_EQ(piece.sprite->Owner().Scale(), Vec2(0.5f));
    piece.SetData({0, 0, 1, Cloud});
    EXPECT_EQ(piece.sprite->Owner().Scale(), Vec2(1));
    EXPECT_EQ(piece.sprite->color, Color::White());
}

// A record with a bad code or kind is still accepted. It leaves one message each, in the order of
// the draws.
TEST(BubbleLook, ARecordThatCannotBeDrawnIsLogged) {
    SmallBoard board;
    board.Put({0, 0, 100, Normal});
    board.Put({1, 0, 3, Duo});
    board.Put({2, 0}).SetData({2, 0, 0, static_cast<BubbleType>(6)});
    EXPECT_EQ(board.world.TakeErrors(),
              (std::vector<std::string>{"bubble color is not match - 100", "SetDuo color is error- 3",
                                        "6 is no kind of bubble"}));
}

TEST(BubbleLook, ARedrawRemovesTheExtrasButNotARocketThatWasHandedOver) {
    SmallBoard board;
    Bubble& piece = board.Put({0, 0, 0, Bomb});
    const Handle<Object> idleLook = piece.etc;
    ASSERT_EQ(idleLook->Name(), "ReadyBomb");
    // Starting a tail twice must not stack a second one.
    piece.StartTail();
    piece.StartTail();
    EXPECT_EQ(piece.Owner().GetAllBelow<Tail>().size(), 1u);

    piece.SetData({0, 0, 120, RotationFirecracker});
    EXPECT_FALSE(idleLook);
    EXPECT_TRUE(piece.Owner().GetAllBelow<Tail>().empty());
    // GetAnimator hands the rocket over, so the redraw below must leave it alive, unlike the idle
    // look and the tail above. Its angle is 90 minus the code 120.
    const Handle<Animator> rocket = piece.GetAnimator();
    piece.SetData({});
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->Owner().Rotation(), -30);
}

TEST(BubbleLook, TheCopyForACanvasShowsTheSameLayers) {
    SmallBoard board;
    BubbleRect& copy = *BRPool::GetItem<BubbleRect>("BubbleRect");
    copy.SetData(board.Put({0, 0, 5, Ice}));
    EXPECT_EQ(copy.bubbleIn->sprite->name, "b_sky");
    EXPECT_EQ(copy.bubbleIn->Owner().Scale(), Vec2(0.95f));
    EXPECT_FALSE(copy.sprite2->IsLive());

    // The same copy is now filled from a plain image and must switch off its inner layer, or the
    // sky bubble would remain inside the cloud.
    copy.SetData(Image::Create(Object::Create("Banner"), "b_cloud"));
    EXPECT_EQ(copy.sprite->sprite->name, "b_cloud");
    EXPECT_FALSE(copy.bubbleIn->IsLive());
}

TEST(BubbleLook, AChangeOfMovesFloatsUpInItsColourAndGoes) {
    SmallBoard board;
    const Handle<RemainPlusMinus> popup = BRPool::GetItem<RemainPlusMinus>("RemainPlusMinus");
    popup->SetData(-3);
    EXPECT_EQ(popup->text->Text(), "- 3");
    EXPECT_GT(popup->text->color.r, popup->text->color.g);
    // The popup ends by itself within 0.7 seconds, which empties the handle.
    board.world.Wait(0.7f);
    EXPECT_FALSE(popup);
}

// A misspelt or missing picture is an error in the log.
TEST(BubbleLook, EveryKindAndEffectHasItsPicturesAndEveryEffectEnds) {
    Headless host;
    RegisterBoardTemplates();
    Object& board = Object::Create("Board");
    for (const NamedBubbleType& kind : AllBubbleTypes()) {
        // Duo gets 99 because an unsuitable code such as 3 is logged as an error and would spoil
        // the empty log expected below.
        for (const int code : {0, 1})
            Bubble::Take(board).SetData({0, 0, kind.type == Duo ? 99 : code, kind.type});
    }
    for (int code = 0; code <= ColorCode::kRandom; ++code) Bubble::Take(board).SetData({0, 0, code});
    Bubble& piece = Bubble::Take(board);
    piece.StartTail();
    // The loop relies on the effects being numbered from 0 without gaps and stops at
    // WhiteholeCrash. An effect added behind that one is not covered until this bound moves.
    for (int effect = 0; effect <= static_cast<int>(Effect::WhiteholeCrash); ++effect) {
        ASSERT_TRUE(BubbleEffect::Show(static_cast<Effect>(effect), piece));
    }
    // An effect that still exists after this wait counts as one that does not end.
    host.Wait(2.1);
    EXPECT_EQ(host.Errors(), std::vector<std::string>());
    EXPECT_TRUE(board.GetAllBelow<BubbleEffect>().empty());
}

}  // namespace

#pragma once

#include <string_view>

#include "data/player/ItemInfo.h"
#include "data/saves/SaveRecords.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/dialogs/shop/BoosterOffers.h"
#include "tutorial/TutorialInfo.h"

// One button of the booster bar.
struct BoosterRow {
    std::string_view id;
    // What its tutorial points at.
    std::string_view arrowType;
    BubbleItems kind;
    // `Normal` for the one that is no ball.
    BubbleType ball;
    bool PuzzleSettings::*isUnlocked;
    bool UserDataRoot::*isIntroduced;
    // A player with fewer coins who leaves the store empty-handed is offered some.
    int coinOfferLimit;

    bool IsBall() const { return ball != BubbleType::Normal; }
    int UnlockLevel() const { return PuzzleCtrl::GetUnlockLevel(id); }
};

// From left to right, which is the order in which they unlock.
// clang-format off
inline constexpr BoosterRow kBoosterRows[] = {
    {ItemId::kFirecracker,    ArrowType::kFirecracker,    BubbleItems::Firecracker,    BubbleType::Firecracker,
     &PuzzleSettings::isUnlockFirecracker,    &UserDataRoot::isUnlockFirecrackerItem,    200},
    {ItemId::kBomb,           ArrowType::kBomb,           BubbleItems::Bomb,           BubbleType::Bomb,
     &PuzzleSettings::isUnlockBomb,           &UserDataRoot::isUnlockBombItem,           200},
    {ItemId::kLineBurster,    ArrowType::kLineBurster,    BubbleItems::LineBurster,    BubbleType::LineBurster,
     &PuzzleSettings::isUnlockLineBurster,    &UserDataRoot::isUnlockLineBursterItem,    200},
    {ItemId::kRainbow,        ArrowType::kRainbow,        BubbleItems::Rainbow,        BubbleType::Rainbow,
     &PuzzleSettings::isUnlockRainbow,        &UserDataRoot::isUnlockRainbowItem,        200},
    {ItemId::kUnlimitedMoves, ArrowType::kUnlimitedMoves, BubbleItems::UnlimitedMoves, BubbleType::Normal,
     &PuzzleSettings::isUnlockUnlimitedMoves, &UserDataRoot::isUnlockUnlimitedMovesItem, 500},
};
// clang-format on

#pragma once

#include "board/effects/PassingItem.h"
#include "engine/core/Color.h"

class Bubble;
class ParticleSystem;

// Each has a pool template of the same name.
enum class Effect {
    BurningBig,
    BurningSmall,
    ChainCracker,
    CloudCracker,
    DropAnimation,
    HoneyCrash,
    IceCracker,
    InkCrash,
    IronCrash,
    LineBurster,
    LockCrash,
    MatchAnimation,
    MetalCrash,
    OctopusballoonPiece,
    PaintMatchEffect,
    RainbowMatchAnimation,
    ShurikenCrash,
    SpaceDustCrash,
    SpikeCrash,
    SpinnerCrash,
    StoneCrash,
    SunPang,
    WhiteBubbleFill,
    Whitehole2Crash,
    WhiteholeCrash,
};

// The colour in which a bubble of that code pops; of two colours, the smaller.
Color PopColor(int code);

// A pop, break or blast that plays once over a bubble. It runs on its own timer and ends itself, whatever
// becomes of the bubble.
class BubbleEffect : public PassingItem {
public:
    static void RegisterTemplates();

    // `tint` is for those of its particles that have no colour of their own. Null when nobody would see it.
    static BubbleEffect* Show(Effect effect, const Bubble& bubble, Color tint = {});
    // Once over every cell that the bubble covers.
    static void ShowOverCells(Effect effect, const Bubble& bubble);

    explicit BubbleEffect(Effect effect) : effect(effect) {}

private:
    void OnCreate() override;

    Effect effect;
    std::vector<Handle<ParticleSystem>> tinted;
};

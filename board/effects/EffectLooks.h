#pragma once

class Object;

// What each of the one-shot effects shows: a function fills the effect's object with particles. PopLooks.cpp
// has those of balls and specials, BreakLooks.cpp those of obstacles, each in its own material.
namespace EffectLooks {

void MatchAnimation(Object& effect);
void RainbowMatchAnimation(Object& effect);
void DropAnimation(Object& effect);
void PaintMatchEffect(Object& effect);
void WhiteBubbleFill(Object& effect);
void BurningBig(Object& effect);
void BurningSmall(Object& effect);
void SunPang(Object& effect);
void LineBurster(Object& effect);

void ChainCracker(Object& effect);
void CloudCracker(Object& effect);
void HoneyCrash(Object& effect);
void IceCracker(Object& effect);
void InkCrash(Object& effect);
void IronCrash(Object& effect);
void LockCrash(Object& effect);
void MetalCrash(Object& effect);
void OctopusballoonPiece(Object& effect);
void ShurikenCrash(Object& effect);
void SpaceDustCrash(Object& effect);
void SpikeCrash(Object& effect);
void SpinnerCrash(Object& effect);
void StoneCrash(Object& effect);
void WhiteholeCrash(Object& effect);
void Whitehole2Crash(Object& effect);

}  // namespace EffectLooks

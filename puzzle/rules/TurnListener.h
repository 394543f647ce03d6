#pragma once

#include <string_view>

#include "data/levels/BubbleType.h"

class Bubble;

// What a turn on the board means beyond it. A board that keeps no score overrides nothing.
class TurnListener {
public:
    virtual ~TurnListener() = default;

    virtual void OnScore(int /*points*/) {}
    virtual void OnMovesChanged(int /*change*/) {}
    // The bubble counts as one of that kind and colour. Answers whether anybody wanted it.
    virtual bool OnCounted(const Bubble&, BubbleType, int /*color*/) { return false; }
    // A coin or a time-attack item has left its cell. Answers whether the listener has taken the piece over.
    virtual bool OnCollected(Bubble&) { return false; }
    // Just before the piece goes back to the pool.
    virtual void OnFallen(Bubble&) {}
    virtual void OnHoneyLanded() {}
    // An error has cut the effect chain short.
    virtual void OnChainFailed(std::string_view /*error*/) {}
};

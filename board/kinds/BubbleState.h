#pragma once

// The part that a bubble plays in the current turn. Between turns it rests in `Stay`, and only resting
// bubbles count for colours, collisions, edges and the clear test. A special's own name means that it fires;
// with `Match` after it, that its area caught this bubble.
enum class BubbleState : int {
    Stay = 0,
    Match = 1,
    LineBurster = 2,
    Bomb = 3,
    Rainbow = 4,
    Drop = 5,
    Spike = 6,  // The shot ball, bursting against an obstacle.
    LineBursterMatch = 7,
    BombMatch = 8,
    RainbowMatch = 9,
    White = 10,
    Chain = 11,
    Stone = 12,   // Never stored: asks `Bubble::SetData` for the look of a stone that was hit.
    Link = 13,    // Held, within the search for floating bubbles.
    Unlink = 14,  // Not held so far, within the same search.
    Firecracker = 15,
    FirecrackerMatch = 16,
    Ice = 17,
    Sun = 18,
    SunMatch = 19,
    Waterballoon = 20,
    WaterballoonMatch = 21,
    RotationFirecracker = 22,
    RotationFirecrackerMatch = 23,
};

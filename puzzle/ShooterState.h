#pragma once

enum class ShooterState {
    Stay,  // Idle, and can be aimed.
    Move,  // A shot has been asked for.
    Park,  // The ball has reached its cell, and the turn is due.
    None,  // Busy, or held by the host.
};

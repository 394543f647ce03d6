#pragma once

class Component;

// The back key as pages and dialogs hear it.
namespace BackKey {

// In this frame, unless it has been taken.
bool WasReleased();
// For something that covers every page and dialog: none of them hears the key for as long as `taker` exists.
void Take(Component& taker);

}  // namespace BackKey

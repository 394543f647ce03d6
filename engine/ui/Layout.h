#pragma once

class Object;

// The layout pass: canvases are fitted to the screen, and layout groups and size fitters place their
// rectangles.
namespace Layout {

// The world runs it in every frame, after the late updates.
void Run();
// Lays out one part of the scene now, for code that needs its sizes before the frame ends.
void Rebuild(Object& object);

}  // namespace Layout

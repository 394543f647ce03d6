#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ParticleSystem;

// The small pieces that screens are put together from. Each is a new last child of `parent`, placed from its
// centre in canvas units.
namespace Parts {

// An empty object for things that are shown and hidden together.
Object& Group(Object& parent, std::string name, Vec2 position = {});
// Undistorted, within a square.
Image& Picture(Object& parent, std::string_view sprite, Vec2 position, float size);
// Fills `parent`, darkens what lies under it and keeps the pointer from it.
Image& Veil(Object& parent);
// A cream panel.
Object& Panel(Object& parent, Vec2 position, Vec2 size);
// A berry ribbon; answers its title.
Label& Ribbon(Object& parent, std::string_view title, Vec2 position, float width);
// A sunken area of a panel.
Object& Well(Object& parent, Vec2 position, Vec2 size);
// Answers the fill: set its `fillAmount`. The track is the fill's parent.
Image& ProgressBar(Object& parent, Vec2 position, Vec2 size, std::string_view fill = "progress_fill_green",
                   std::string_view track = "progress_track");
// A berry pill for a count; answers its label, whose parent is the pill.
Label& Badge(Object& parent, std::string_view text, Vec2 position, float width = 44);
// The pulsing dot that says that something waits to be claimed.
Object& AlertDot(Object& parent, Vec2 position);
// A warm glow with slowly turning rays, to stand behind a reward.
Object& Shine(Object& parent, Vec2 position, float size);
// A handful of bubbles with a plus and `count`, shining.
Object& ExtraMoves(Object& parent, int count, Vec2 position, float size);
// A burst of sparkles whenever it is played.
ParticleSystem& Sparkles(Object& parent, Vec2 position, float reach);

}  // namespace Parts

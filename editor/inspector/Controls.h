#pragma once

#include <imgui.h>

#include <string>

#include "data/levels/BubbleData.h"
#include "engine/core/Color.h"
#include "engine/services/Graphics.h"

// The editor's look, and the parts that its panels share.
namespace Controls {

constexpr Color kMuted = Color::Hex(0x9d94c9);
constexpr Color kWarning = Color::Hex(0xffc857);
constexpr Color kError = Color::Hex(0xff7d96);
constexpr Color kChosen = Color::Hex(0x1f7fc0);
constexpr Color kGo = Color::Hex(0x3c8f1e);
constexpr Color kDanger = Color::Hex(0xa8285a);

void SetStyle();

ImVec4 ToGui(Color color);
ImTextureID ToGui(TextureId texture);
TextureId FromGui(ImTextureID texture);

// A fixed part of the desk. End it with ImGui::End.
void BeginPanel(const char* name, const Rect& area, ImGuiWindowFlags flags = 0);
void Heading(std::string_view text);
// Wrapped at the panel's edge.
void Note(std::string_view text, Color color = kMuted);
// Starts a line with a label; what follows lines up with the lines above.
void Field(const char* label);
// Shown while the pointer rests on the last control.
void Hint(const char* text);

// Wide enough for `count` of them to fill the rest of the line.
float ShareOfLine(int count);
bool Button(const char* label, float width, Color color);
// Keeps `value` within the bounds once it has been edited.
void IntInput(const char* id, int& value, int lowest, int highest, float width, int step = 0);

// The bubble as the game draws it, fitted into `area`.
void DrawBubble(const BubbleData& bubble, const Rect& area);
Rect LastControl();

}  // namespace Controls

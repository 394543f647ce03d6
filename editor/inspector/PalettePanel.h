#pragma once

class EditPage;

// The left side of the desk: the chosen bubble's name, the palette, and what the mouse and the keys do.
void DrawPalettePanel(EditPage& page);

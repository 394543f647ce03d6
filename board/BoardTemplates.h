#pragma once

// Gives the current world the pool templates of the bubble, its looks, its effects and its popups. Call it
// before the first piece is taken.
void RegisterBoardTemplates();

#pragma once

// Shows the bare window in a real one, of the game's usual size, at 60 frames a second until it is closed or
// told to end. Answers the exit code. Throws when there is no display.
int ShowBareWindow();

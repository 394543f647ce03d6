#pragma once

// Until the next start, every level that has not been read yet is a handful of bubbles with a handful of
// moves. Random shots then win and lose every few seconds, and reach all that follows a level.
void UseShortLevels();

#pragma once

// Names a booster, as when the play screen opens the shop on one.
enum class BubbleItems : int { None, Rainbow, Bomb, LineBurster, Firecracker, UnlimitedMoves };

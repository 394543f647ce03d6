#pragma once

// All in which the play of a level and that of the tutorial's small demo board differ. The defaults are a
// level's; times are in seconds.
struct BoardRules {
    // From one ring of a colour group to the next. A sun that the ball touches goes off this much ahead.
    float ringDelay = 0.05f;
    // From the launch of a firecracker's rocket to the start of its turn.
    float rocketLead = 0.1f;
    // The rocket passes a line in this time, counted from the lowest one but from no higher than this.
    float rocketLineDelay = 0.035f;
    int rocketFirstLine = 10;
    float shurikenDelay = 0.3f;
    // A cloud bursts at once instead of with the pop beside it.
    bool cloudsBurstAtOnce = false;
    // Paint and water take any of the board's palette, not just the colours that are left on it.
    bool paintsFromPalette = false;
    // Every spinner waits for the last pop beside any of them, not just beside itself.
    bool spinnersTurnTogether = true;
    // A white hole begins a new line only when the others have no room.
    bool whiteholesFillGapsFirst = true;
    bool scoresFalls = true;
    bool soundsBounces = true;

    // A shot stops where it would enter a taken cell, not where it would graze a bubble.
    bool collidesByCell = false;
    bool marksLandingCell = false;
    // A firecracker's aim dots go through the bubbles.
    bool rocketDotsPierce = true;
};

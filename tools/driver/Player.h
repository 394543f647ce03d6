#pragma once

class Driver;
class PuzzleCtrl;

// What a player does in the game, in larger steps than single taps. Each returns once the game has come to
// rest, and throws when it cannot be done.
class Player {
public:
    explicit Player(Driver& driver) : driver(driver) {}

    // Any level of the catalogue, reached or not, from wherever the player is.
    void Open(int levelNumber);
    // Until the shooter takes input.
    void Dismiss();
    // Until a page is shown with no dialog over it.
    void CloseDialogs();
    // 90 is straight up. A shot that ends the level returns with the dialog that follows.
    void Shoot(float degrees);
    void Autoplay();

    // One try at getting past the top dialog or the tutorial, to be repeated as the game runs. It does not
    // wait.
    void TapThrough();

private:
    PuzzleCtrl& Puzzle() const;

    Driver& driver;
};

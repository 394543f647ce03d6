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

private:
    PuzzleCtrl& Puzzle() const;
    void TapThrough();

    Driver& driver;
};

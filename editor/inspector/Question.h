#pragma once

#include <functional>
#include <string>

// Asks before something is lost, in a box over the whole desk.
class Question {
public:
    // `consent` is the label of the button that carries `action` out.
    void Ask(std::string text, std::string consent, std::function<void()> action);
    void Draw();
    bool IsOpen() const { return static_cast<bool>(action); }

private:
    std::string text;
    std::string consent;
    std::function<void()> action;
};

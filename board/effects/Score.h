#pragma once

#include "board/effects/FloatingPopup.h"

class Label;

// The points that float up from a bubble.
class Score : public FloatingPopup {
public:
    // Shows nothing unless there are points.
    static void ShowOver(const Object& bubble, int points);

    void SetData(std::string_view message);
    // Floats with the text that it has.
    void DoDataExchange();

    Handle<Label> text;

private:
    void OnCreate() override;
};

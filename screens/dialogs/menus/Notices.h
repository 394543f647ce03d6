#pragma once

#include <any>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "widgets/GameButton.h"

// A small dialog that is a picture, a message and a choice or two. None has a result.
struct Notice {
    struct Choice {
        // Also the name of its button.
        std::string_view handler;
        std::string_view text;
        ButtonColor color = ButtonColor::Green;
        void (*effect)() = nullptr;
        bool closes = true;
    };

    std::string_view name;
    std::string_view title;
    std::string_view picture;
    std::string_view message;
    // From the top. The second is left empty where there is only one.
    std::array<Choice, 2> choices;
    // Without it there is no close button, and the back key does nothing.
    bool isDismissible = true;
    // It takes no press while it pops up, so that hasty taps on what opened it, or on what it opened over,
    // cannot close it unread.
    bool waitsUntilOpen = false;
    // Runs at every opening, and may change the message.
    void (*onOpen)(const std::any& param, std::string& message) = nullptr;
};

std::span<const Notice> AllNotices();

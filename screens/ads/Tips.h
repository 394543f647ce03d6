#pragma once

#include <string_view>

// What the house ads have to say.
struct Tip {
    std::string_view picture;
    std::string_view text;
};

// The next one of a round that every showing in this world shares.
const Tip& NextTip();

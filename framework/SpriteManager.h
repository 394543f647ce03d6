#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"

struct Sprite;

namespace Brindle {

// The directory of the pictures that code swaps at run time. It knows every picture that ships with the game.
class SpriteManager : public Singleton<SpriteManager> {
public:
    // Logs an error and answers null when no picture has exactly that name.
    static const Sprite* GetSprite(std::string_view name);

    // Further pictures, read when it wakes. Each takes the place of an earlier or shipped one of its name.
    std::vector<const Sprite*> sprites;

private:
    void Awake() override;

    std::unordered_map<std::string_view, const Sprite*> dicSprites;
};

}  // namespace Brindle

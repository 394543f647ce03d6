/*
 * Looks a sprite up in the manager's own map first and in the shipped resources after that.
 */
#include "framework/SpriteManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Graphics.h"

namespace Brindle {

const Sprite* SpriteManager::GetSprite(std::string_view name) {
    // Null once the manager has been destroyed, and then the shipped sprites alone are searched.
    if (const SpriteManager* manager = Instance())
        if (const auto own = manager->dicSprites.find(name); own != manager->dicSprites.end())
            return own->second;

    const Sprite* sprite = Resources::FindSprite(name);
    if (!sprite) Log::Error("GetSprite not Contain: {}", name);
    return sprite;
}

void SpriteManager::Awake() {
    // The keys are views, so the names must outlive the map.
    for (const Sprite* sprite : sprites)
        if (sprite) dicSprites[sprite->name] = sprite;
}

}  // namespace Brindle

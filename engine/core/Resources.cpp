/*
 * Keeps the world's table of named templates and builds objects from it, and fronts the graphics
 * and file services. A missing template, picture or file comes back as an empty result rather than
 * an exception.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/Files.h"
#include "engine/services/Graphics.h"

namespace {

// The transparent comparison lets a string_view be looked up without first making a string of it.
struct Templates : std::map<std::string, Resources::Template, std::less<>> {};

}  // namespace

void Resources::AddTemplate(std::string name, Template build) {
    World::Local<Templates>().insert_or_assign(std::move(name), std::move(build));
}

bool Resources::HasTemplate(std::string_view name) {
    return World::Local<Templates>().contains(name);
}

Object* Resources::Instantiate(std::string_view name, Object* parent) {
    const auto& templates = World::Local<Templates>();
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    Object& home = parent ? *parent : World::Current().Root();
    // "Prefabs/Coin" gives "Coin". Without a slash, rfind returns npos, and adding 1 wraps it to
    // 0, so the whole name is kept.
    Object& object = home.AddChild(std::string(name.substr(name.rfind('/') + 1)));
    // Comes before the template runs, so that it fills in an inactive object; switching it on is
    // left to the caller.
    object.SetActive(false);
    found->second(object);
    return &object;
}

const Sprite* Resources::FindSprite(std::string_view name) {
    return World::GetGraphics().FindSprite(name);
}

const Sprite* Resources::GetSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    const Sprite* sprite = FindSprite(name);
    if (!sprite) Log::Error("There is no picture named '{}'", name);
    return sprite;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) {
    try {
        return World::GetFiles().Read(
            fmt::format("{}/{}", World::Current().Setup().assetFolder, relativePath));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

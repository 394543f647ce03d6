#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Object;
struct Sprite;

// What ships with the game, by name: pictures, files and the templates that objects are made from.
namespace Resources {

// Gives a new, inactive object its components and children.
using Template = std::function<void(Object&)>;

// Pool templates are named "Prefabs/" and their own name.
void AddTemplate(std::string name, Template build);
bool HasTemplate(std::string_view name);
// An inactive object, named after the last part of `name`; null when there is no such template.
Object* Instantiate(std::string_view name, Object* parent = nullptr);

// Null when there is no such picture.
const Sprite* FindSprite(std::string_view name);
// Logs an error when there is none. An empty name is no picture and no error.
const Sprite* GetSprite(std::string_view name);

// The text of a file below the asset folder, such as "config.json".
std::optional<std::string> ReadText(std::string_view relativePath);

}  // namespace Resources

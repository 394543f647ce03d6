#pragma once

#include <string_view>

// One function for each kind of input that the game or the editor takes from outside. Any bytes are either
// refused in the reader's own way or used; all else (another exception, a failed Require) ends the program.
namespace Fuzz {

void Saves(std::string_view input);
void PreferenceText(std::string_view input);
void Levels(std::string_view input);
void RemoteValues(std::string_view input);
void StoredTexts(std::string_view input);
void PlayLog(std::string_view input);

void Require(bool condition, std::string_view expectation);
// Reading is a thousand times quicker than playing, so only a share of what a reader accepts goes on into the
// game. The choice depends on the input alone, which keeps a finding repeatable.
bool IsPlayed(std::string_view input);

}  // namespace Fuzz

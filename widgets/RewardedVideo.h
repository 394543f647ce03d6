#pragma once

#include <functional>

class Component;

// The offer of a video for a reward: which network serves it and what counts as watched.
namespace RewardedVideo {

// Also starts loading one when none is.
bool IsReady();
// The same, for a button that is shown either way: when there is no video, the player is told so.
bool IsReadyOrAlert();
// On the main thread, and only while `owner` exists: `onWatched` at most once, when the reward is earned, and
// `onEnded` once, when the video has left the screen for whatever reason.
void Show(Component& owner, std::function<void()> onWatched, std::function<void()> onEnded);

}  // namespace RewardedVideo

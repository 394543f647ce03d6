#pragma once

#include <functional>

class Component;

// Gives an interstitial its chance. On a later frame, once it has closed or when none was due, the loading
// overlay is hidden and `then` is called, if `owner` still exists.
void AfterInterstitial(Component& owner, std::function<void()> then);

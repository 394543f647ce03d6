#pragma once

#include "platform/services/CurlFetcher.h"

class World;

// Gives a new world the desktop's device facts, remote fetch and analytics file. The ad networks are the
// program's choice.
void ProvideDesktopServices(World& world, CurlFetcher::Options fetchOptions = {});

#pragma once

#include "engine/core/Component.h"

// Marks the camera whose view is a picture of the level being edited. It has no behaviour.
class ScreenShotForEditor : public Component {};

// The launcher's start-up: the menu, shown until the pupil leaves it.
#pragma once

#include "platform.h"

namespace orvik::launcher {

/// Shows the menu and runs the events until the launcher ends (a way out of the menu, or its
/// window closed), then ends the program through the platform.
int runLauncher(Platform& platform);

} // namespace orvik::launcher

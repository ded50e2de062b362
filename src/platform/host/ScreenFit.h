#pragma once
// Moved to the render folder; this name stays for the host's older includes.
#include "platform/render/ScreenFit.h"

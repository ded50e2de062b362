#pragma once
// Moved to the base folder; this name stays for older includes.
#include "platform/base/FileOps.h"

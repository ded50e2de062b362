// PENDING: placeholder bodies so the screen links before its other concerns land. The erase
// brush's reset (the erase mode) replaces this body and removes it from this file.
#include "gameplay/GamePlayManager.h"

namespace pr {

}  // namespace pr

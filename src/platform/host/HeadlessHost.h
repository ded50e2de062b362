#pragma once

namespace pr {

class App;

// Runs the game without a window on a simulated clock: exactly 1/50 s of game and real time
// a frame. Returns the process exit code.
int RunHeadless(App& app);

}  // namespace pr

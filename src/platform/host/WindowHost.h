#pragma once

namespace pr {

class App;

// Runs the game in a resizable portrait window ("Pocket Riddles", the command line's size,
// 540 × 960 by default) on the real clock, paced at the target frame rate, with mouse, touch
// and keys. F12 saves screenshot-<n>.png into the data directory. Minimising pauses the app;
// closing the window quits. Returns the process exit code: 0 after a quit, 2 when no window
// can be opened.
int RunWindow(App& app);

}  // namespace pr

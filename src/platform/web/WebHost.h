#pragma once
#include <memory>

namespace pr {

class App;

// Puts an initialised game on the page's canvas and hands it to the browser's animation
// frames; returns at once (0), or 2 when the page cannot draw. The game lives for the page.
int StartWeb(std::unique_ptr<App> app);

}  // namespace pr

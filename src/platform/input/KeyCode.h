#pragma once

namespace pr {

// The keys the game reacts to (the phone's back button arrives as Escape).
enum class KeyCode { None, Escape, Space, Return, Backspace, F12, Other };

}  // namespace pr

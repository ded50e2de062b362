#pragma once
// What a host with a real window (the desktop window, the browser page) does with one input
// event it has translated: a full-screen service overlay (a test ad) takes pointers and keys
// before the game does, and Backspace and Return also drive the focused text field.
#include "platform/input/Input.h"

namespace pr {

class App;

// False when the overlay took the event and the game saw nothing of it.
bool DeliverPointer(App& app, const InputEvent& ev);
// `repeat`: the keyboard's auto-repeat of a held key; Return acts once a press.
bool DeliverKey(App& app, const InputEvent& ev, bool repeat);
// Typed text for the focused text field.
void DeliverText(App& app, const char* text);

}  // namespace pr

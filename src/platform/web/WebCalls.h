#pragma once
// The page's side of the browser build (web-library.js), called from the web host.
extern "C" {
// Presses of the browser's back button since the previous call.
int pr_web_take_back_presses();
// Starts writing the data folder to IndexedDB (or one more write after the running one).
void pr_web_request_sync();
void pr_web_first_frame();
// The page's safe-area inset in CSS pixels: 0 left, 1 right, 2 top, 3 bottom.
double pr_web_safe_area(int side);
// True while the page holds the game before its first frame for an automation script.
int pr_web_held();
// The game has quit: the page says so and offers to start again.
void pr_web_closed();
// The culture's date text (malloc'ed, the caller frees it), or null for an unknown culture.
char* pr_web_date_text(double epochSeconds, const char* culture);
// Seconds since the epoch of the exact text the culture writes, else NaN.
double pr_web_parse_date_text(const char* text, const char* culture);
int pr_web_known_culture(const char* culture);
// The distinct moments (seconds since the epoch, comma-separated; malloc'ed) that some known
// culture reads the text as.
char* pr_web_read_any_culture(const char* text);
}

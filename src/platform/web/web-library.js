// What the game's C++ asks of the page; the logic is in web-pre.js (PRWeb).
/* global mergeInto, LibraryManager, PRWeb, UTF8ToString, allocateUTF8 */
mergeInto(LibraryManager.library, {
  pr_web_take_back_presses: function () { return PRWeb.takeBackPresses(); },
  pr_web_request_sync: function () { PRWeb.sync(); },
  pr_web_first_frame: function () { PRWeb.firstFrame(); },
  pr_web_held: function () { return PRWeb.state.held ? 1 : 0; },
  pr_web_closed: function () { PRWeb.closed(); },
  pr_web_safe_area: function (side) { return PRWeb.safeArea(side); },
  pr_web_date_text: function (seconds, culture) {
    var text = PRWeb.dateText(seconds, UTF8ToString(culture));
    return text === null ? 0 : allocateUTF8(text);
  },
  pr_web_parse_date_text: function (text, culture) {
    return PRWeb.parseDateText(UTF8ToString(text), UTF8ToString(culture));
  },
  pr_web_read_any_culture: function (text) {
    return allocateUTF8(PRWeb.readAnyCulture(UTF8ToString(text)).join(','));
  },
  pr_web_known_culture: function (culture) { return PRWeb.knownCulture(UTF8ToString(culture)) ? 1 : 0; },
});

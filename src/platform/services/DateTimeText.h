#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalDateTime.h"

namespace pr {

// The device culture's text form of a date and time: ICU's short date and medium time pattern of
// the culture (BCP 47 tag such as "en-US", "de-DE"), with the year always in full and plain
// spaces. Parsing is strict: text that is not exactly what the culture writes (for example a
// date written in another culture) yields nothing rather than a misread date.
bool IsKnownCulture(const std::string& culture);
std::string FormatDateTimeText(const LocalDateTime& time, const std::string& culture);
std::optional<LocalDateTime> ParseDateTimeText(const std::string& text, const std::string& culture);
// The strict readings of a text in every culture that ICU knows, each distinct moment once, in
// the order of the cultures: for a text written before the device's culture changed. A text
// that no culture reads gives none; one that several read differently (the 5/12 of one
// culture is the 12/5 of another) gives each reading.
std::vector<LocalDateTime> ReadDateTimeTextInAnyCulture(const std::string& text);

}  // namespace pr

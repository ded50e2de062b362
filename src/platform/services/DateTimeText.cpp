/*
 * Writes and reads date-time text through ICU formats built from each culture's own pattern.
 * MakeFormat takes that pattern, adapts its year and spaces and builds a strict format from it;
 * Format and Parse then work on the result. The functions that take a culture build a new format
 * on each call, while the any-culture reader keeps its whole set for the life of the program.
 */
#include "platform/services/DateTimeText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pr {

namespace {

// ICU writes narrow and no-break spaces in some cultures; the stored text uses plain ones.
void PlainSpaces(icu::UnicodeString& text) {
    for (UChar space : {UChar(0x202F), UChar(0x00A0), UChar(0x2009)}) {
        text.findAndReplace(icu::UnicodeString(space), icu::UnicodeString(UChar(' ')));
    }
}

// A two-letter year field ("yy") becomes "y" so that the full year is written and read back
// without guessing the century. Quoted literals are left alone.
icu::UnicodeString WidenYear(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const UChar c = pattern.charAt(i);
        // A doubled quote, which stands for a literal quote sign, flips the flag twice and leaves
        // the state as it was.
        if (c == '\'') quoted = !quoted;
        if (quoted || c != 'y') {
            out.append(c);
            ++i;
            continue;
        }
        int32_t run = 0;
        while (i + run < pattern.length() && pattern.charAt(i + run) == 'y') ++run;
        // Only a run of exactly two is shortened: "dd.MM.yy" becomes "dd.MM.y", while "y" and
        // "yyyy" are copied unchanged.
        out.append(run == 2 ? icu::UnicodeString(UChar('y')) : pattern.tempSubString(i, run));
        i += run;
    }
    return out;
}

std::optional<icu::Locale> CultureLocale(const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(culture, status);
    // An empty tag is refused explicitly, so it counts as an unknown culture instead of selecting
    // some locale.
    if (U_FAILURE(status) || locale.isBogus() || culture.empty()) return std::nullopt;
    return locale;
}

std::unique_ptr<icu::SimpleDateFormat> MakeFormat(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> base(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(base.get());
    // Only a SimpleDateFormat exposes its pattern, so a locale that yields another kind of format
    // gets none here.
    if (!simple) return nullptr;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    pattern = WidenYear(pattern);
    // Parse replaces the same spaces in its input, so pattern and text agree on plain ones.
    PlainSpaces(pattern);
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) return nullptr;
    // Wall-clock values carry no zone; GMT has no gaps or overlaps to shift them.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // Without this an out-of-range field would roll over, for example 32 January into 1 February.
    format->setLenient(false);
    for (UDateFormatBooleanAttribute attribute :
         {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC, UDAT_PARSE_PARTIAL_LITERAL_MATCH,
          UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH}) {
        format->setBooleanAttribute(attribute, false, status);
    }
    return format;
}

std::unique_ptr<icu::SimpleDateFormat> MakeFormat(const std::string& culture) {
    const std::optional<icu::Locale> locale = CultureLocale(culture);
    return locale ? MakeFormat(*locale) : nullptr;
}

std::string Format(icu::SimpleDateFormat& format, const LocalDateTime& time) {
    icu::UnicodeString text;
    // UDate counts milliseconds, hence the factor of 1000.
    format.format(static_cast<UDate>(time.ToEpochSeconds()) * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<LocalDateTime> Parse(icu::SimpleDateFormat& format, const std::string& text) {
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    PlainSpaces(input);
    icu::ParsePosition position(0);
    const UDate parsed = format.parse(input, position);
    // The whole input must be consumed; a valid date followed by other text is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    // Rounds down so that times before 1970 stay in their own second: -1500 ms gives -2, where a
    // plain cast would give -1.
    const LocalDateTime time =
        LocalDateTime::FromEpochSeconds(static_cast<std::int64_t>(std::floor(parsed / 1000.0)));
    // Only text that this culture would write for that moment counts as read correctly.
    std::string normalised;
    input.toUTF8String(normalised);
    if (Format(format, time) != normalised) return std::nullopt;
    return time;
}

}  // namespace

bool IsKnownCulture(const std::string& culture) {
    const std::optional<icu::Locale> locale = CultureLocale(culture);
    if (!locale) return false;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        // Compares ICU's canonical names, so the tag "en-US" matches the listed "en_US".
        if (std::string(available[i].getName()) == locale->getName()) return true;
    }
    return false;
}

std::string FormatDateTimeText(const LocalDateTime& time, const std::string& culture) {
    const std::unique_ptr<icu::SimpleDateFormat> format = MakeFormat(culture);
    // For a culture without a usable format the text is ISO; ParseDateTimeText returns nothing for
    // such a culture, so it does not read that text back.
    return format ? Format(*format, time) : time.ToIso();
}

std::optional<LocalDateTime> ParseDateTimeText(const std::string& text,
                                               const std::string& culture) {
    const std::unique_ptr<icu::SimpleDateFormat> format = MakeFormat(culture);
    if (!format) return std::nullopt;
    return Parse(*format, text);
}

std::vector<LocalDateTime> ReadDateTimeTextInAnyCulture(const std::string& text) {
    // Built once: a few hundred formats, needed only when a stored text is not the device's.
    static const std::vector<std::unique_ptr<icu::SimpleDateFormat>> formats = [] {
        std::vector<std::unique_ptr<icu::SimpleDateFormat>> all;
        int32_t count = 0;
        const icu::Locale* available = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i)
            if (auto format = MakeFormat(available[i])) all.push_back(std::move(format));
        return all;
    }();
    std::vector<LocalDateTime> readings;
    for (const auto& format : formats) {
        const std::optional<LocalDateTime> read = Parse(*format, text);
        // Many cultures share a pattern and give the same moment. The linear search drops these
        // repeats and keeps the order of first appearance.
        if (read && std::find(readings.begin(), readings.end(), *read) == readings.end())
            readings.push_back(*read);
    }
    return readings;
}

}  // namespace pr

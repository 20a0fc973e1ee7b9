/*
 * Converts whole minutes since a sunrise into ghatika counts and a ghatika count back into a clock
 * time. FnMinutesSinceSunrise gets its sunrise from FnIshtaSunrise and floors the seconds to
 * minutes. FnGhatikasOfMinutes then splits those minutes in sixtieths of a vighatika.
 */
#include "ui/converters/ishta_ghatika.h"

#include <cmath>

#include "platform/run_time_error.h"

namespace jd {

namespace {

// Example: 511 minutes are 76650 sixtieths, which split into 21 ghatikas (75600), 17 vighatikas
// (1020) and 30 sixtieths, or 21:17:30.
constexpr long long kSixtiethsPerMinute = 150;  // 60 s / 0.4 s
constexpr long long kSixtiethsPerGhatika = 3600;

// Division rounding towards minus infinity, so the remainder is never negative.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    // Division truncates towards zero, so -7/2 gives -3 remainder -1. The remainder is non-zero
    // and the signs differ, so q becomes -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

IshtaGhatika FnGhatikasOfMinutes(long long minutes) {
    const long long total = minutes * kSixtiethsPerMinute;
    IshtaGhatika g;
    // A birth before its sunrise is a negative count. For -1 minute, -150 floors to -1 ghatika
    // with 3450 left, giving -1:57:30.
    g.ghatikas = floorDiv(total, kSixtiethsPerGhatika);
    const long long rest = total - g.ghatikas * kSixtiethsPerGhatika;
    g.vighatikas = rest / 60;
    g.sixtieths = rest % 60;
    return g;
}

std::string FnGhatikaText(const IshtaGhatika& g) {
    return std::to_string(g.ghatikas) + ":" + std::to_string(g.vighatikas) + ":" + std::to_string(g.sixtieths);
}

MinutesSinceSunrise FnMinutesSinceSunrise(const DateTime& birth, const SunPeriods& periods) {
    const IshtaSunrise from = FnIshtaSunrise(birth, periods);
    if (!from.sunrise) return {std::nullopt, from.date};
    // Flooring keeps a birth 30 seconds before the sunrise at -1 minute rather than 0.
    return {floorDiv(birth.totalSeconds() - from.sunrise->totalSeconds(), 60), from.date};
}

DateTime FnMomentAfterSunrise(const DateTime& sunrise, double ghatikas, double vighatikas) {
    const double seconds = 1440.0 * ghatikas + 24.0 * vighatikas;
    // A non-finite sum or one beyond 1e12 seconds raises the overflow error before it reaches
    // llround.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) throw RunTimeError::overflow();
    return DateTime::fromTotalSeconds(sunrise.totalSeconds() + std::llround(seconds));
}

}  // namespace jd

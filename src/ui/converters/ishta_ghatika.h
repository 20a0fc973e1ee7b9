#pragma once
// Ishta ghatika arithmetic: the time elapsed since sunrise counted in
// ghatikas (24 minutes), vighatikas (a sixtieth of a ghatika, 24 seconds) and
// sixtieths of a vighatika (0.4 seconds), and back to a clock time.
//
// A minute is 150 sixtieths of a vighatika, so a count of whole minutes
// converts exactly in whole numbers: 2 minutes are 0:5:0, never 0:4:59.
#include <optional>
#include <string>

#include "engine/cls_sunrise.h"
#include "platform/date_time.h"

namespace jd {

struct IshtaGhatika {
    long long ghatikas = 0;
    long long vighatikas = 0;
    long long sixtieths = 0;  // sixtieths of a vighatika
    bool operator==(const IshtaGhatika&) const = default;
};

// The ghatikas, vighatikas and sixtieths of a whole number of minutes. The
// ghatikas are rounded down, the rest is never negative.
IshtaGhatika FnGhatikasOfMinutes(long long minutes);

// "G:V:P", each number in its plain decimal form ("21:2:30").
std::string FnGhatikaText(const IshtaGhatika& g);

// The minutes from the sunrise an ishta ghatika counts from to the birth
// (see FnIshtaSunrise), given the day or night that holds the birth.
// `sunriseDate` is the date whose sunrise was used, or whose sunrise was
// missing when `minutes` is empty.
struct MinutesSinceSunrise {
    std::optional<long long> minutes;
    DateTime sunriseDate;
};
MinutesSinceSunrise FnMinutesSinceSunrise(const DateTime& birth, const SunPeriods& periods);

// The moment `ghatikas` and `vighatikas` after the sunrise: 1440 seconds a
// ghatika and 24 seconds a vighatika, the sum taken to the nearest second
// (counts that are not whole come only from pasted text).
DateTime FnMomentAfterSunrise(const DateTime& sunrise, double ghatikas, double vighatikas);

}  // namespace jd

#include "engine/cls_sunrise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/vb_date.h"

namespace jd {
namespace {

constexpr double kRad = 0.0174532925;  // degrees to radians
constexpr double kTwoPi = 6.283185307;

// Sine of the altitude at which the Sun's centre rises and sets: refraction
// and the Sun's semi-diameter put it 0.833 degrees below the horizon.
const double kSinRiseAltitude = std::sin(-0.833 * kRad);

double FnFrac(double x) {
    x = x - std::floor(x);
    if (x < 0) x += 1;
    return x;
}

// 0 <= result < 360.
double FnRangeDegrees(double x) {
    double b = x / 360;
    double a = 360 * (b - std::floor(b));
    if (a < 0) a += 360;
    return a;
}

// Modified Julian date (days since 1858-11-17 0h) of a calendar date and hour;
// dates up to 1582-10-04 count in the Julian calendar.
double FnMjd(int day, int month, int year, double hour) {
    if (month <= 2) {
        month += 12;
        year -= 1;
    }
    const double a = 10000.0 * year + 100.0 * month + day;
    double b;
    if (a <= 15821004.1) {
        b = -2 * std::trunc((year + 4716) / 4.0) - 1179;
    } else {
        b = std::trunc(year / 400.0) - std::trunc(year / 100.0) + std::trunc(year / 4.0);
    }
    return 365.0 * year - 679004 + b + std::trunc(30.6001 * (month + 1)) + day + hour / 24;
}

// Low-precision Sun for T Julian centuries from 2000 January 1.5: right
// ascension in hours 0..24 and declination in degrees.
void FnMiniSun(double t, double& ra, double& dec) {
    const double m = kTwoPi * FnFrac(0.993133 + 99.997361 * t);
    const double dl = 6893 * std::sin(m) + 72 * std::sin(2 * m);
    const double l = kTwoPi * FnFrac(0.7859453 + m / kTwoPi + (6191.2 * t + dl) / 1296000);
    const double x = std::cos(l);
    const double y = 0.91748 * std::sin(l);
    const double z = 0.39778 * std::sin(l);
    const double rho = std::sqrt(1 - z * z);
    dec = (360 / kTwoPi) * std::atan(z / rho);
    // Half-angle form of the right ascension; x + rho only reaches 0 at a
    // longitude of exactly 180 degrees, where the angle is a quarter turn.
    ra = (48 / kTwoPi) * std::atan2(y, x + rho);
    if (ra < 0) ra += 24;
}

// Local mean sidereal time in hours (not reduced to 0..24).
double FnLmst(double mjd, double longitude) {
    const double d = mjd - 51544.5;
    const double t = d / 36525;
    const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000;
    return FnRangeDegrees(gmst) / 15 + longitude / 15;
}

// Sine of the Sun's altitude at an hour of the local day.
double FnSinAlt(double dayStart, double hour, double longitude, double cosLat, double sinLat) {
    const double mjd = dayStart + hour / 24;
    const double t = (mjd - 51544.5) / 36525;
    double ra = 0, dec = 0;
    FnMiniSun(t, ra, dec);
    const double tau = 15 * (FnLmst(mjd, longitude) - ra);
    return sinLat * std::sin(dec * kRad) + cosLat * std::cos(dec * kRad) * std::cos(tau * kRad);
}

struct QuadFit {
    int n = 0;                // roots within -1..1
    double z1 = 0, z2 = 0;    // the roots
    double xe = 0, ye = 0;    // the extremum
};

// The parabola through the samples at x = -1, 0, +1 and its roots in -1..1.
// Three samples on a straight line have no extremum: the line's own root
// serves then.
QuadFit FnQuad(double ym, double y0, double yp) {
    QuadFit q;
    const double a = 0.5 * (ym + yp) - y0;
    const double b = 0.5 * (yp - ym);
    const double c = y0;
    if (a == 0) {
        q.ye = c;
        if (b != 0) {
            const double z = -c / b;
            if (std::fabs(z) <= 1) {
                q.n = 1;
                q.z1 = q.z2 = z;
            }
        }
        return q;
    }
    q.xe = -b / (2 * a);
    q.ye = (a * q.xe + b) * q.xe + c;
    const double dis = b * b - 4 * a * c;
    if (dis > 0) {
        const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
        q.z1 = q.xe - dx;
        q.z2 = q.xe + dx;
        if (std::fabs(q.z1) <= 1) ++q.n;
        if (std::fabs(q.z2) <= 1) ++q.n;
        if (q.z1 < -1) q.z1 = q.z2;
    }
    return q;
}

// An hour of the local day, to the nearest whole minute, as a moment counted
// from the calculator's date: an hour that rounds to 24:00 is midnight of the
// next date, a negative hour lies on the date before.
DateTime FnHoursToDate(const DateTime& date, double hours) {
    const auto minutes = static_cast<std::int64_t>(std::floor(hours * 60 + 0.5));
    return DateTime::fromTotalSeconds(date.datePart().totalSeconds() + minutes * 60);
}

// The crossings of one step, in their order in time: the parabola through
// the altitudes at hour - 1, hour and hour + 1 and its roots within them.
struct Crossing {
    double hour;
    bool rise;
};
struct Step {
    int n = 0;
    Crossing first{}, second{};
};
Step crossings(double hour, double ym, const QuadFit& q) {
    Step s;
    s.n = q.n;
    if (q.n == 1) {
        s.first = {hour + q.z1, ym < 0};
    } else if (q.n == 2) {
        // A minimum between the roots is a set followed by a rise.
        s.first = {hour + q.z1, q.ye > 0};
        s.second = {hour + q.z2, q.ye < 0};
    }
    return s;
}

// Degrees and minutes with the sign on the degrees, as one angle.
double combine(double degrees, double minutes) {
    return degrees < 0 ? degrees - minutes / 60 : degrees + minutes / 60;
}

// The sine of the Sun's altitude less that of rising and setting, at an hour
// of the calculator's local day: negative while the Sun is down.
class SunAltitude {
public:
    explicit SunAltitude(const clsSunrise& c)
        : longitude_(combine(c.CL_LongitudeDeg, c.CL_LongitudeMin)),
          sinLat_(std::sin(combine(c.CL_LatitudeDeg, c.CL_LatitideMin) * kRad)),
          cosLat_(std::cos(combine(c.CL_LatitudeDeg, c.CL_LatitideMin) * kRad)),
          // local midnight in universal time
          dayStart_(FnMjd(c.BirthDateTime.day(), c.BirthDateTime.month(), c.BirthDateTime.year(), 0) - c.STZ / 24) {}
    double operator()(double hour) const {
        return FnSinAlt(dayStart_, hour, longitude_, cosLat_, sinLat_) - kSinRiseAltitude;
    }

private:
    double longitude_, sinLat_, cosLat_, dayStart_;
};

// The Sun's risings and settings from hour `from` to hour `to` (both even)
// of the local day, in time order: steps of two hours centred on the odd
// hours. The steps stop early once `enough` events are listed.
void listEvents(const SunAltitude& altitude, int from, int to, std::vector<SunEvent>& events,
                std::size_t enough = std::numeric_limits<std::size_t>::max()) {
    double ym = altitude(from);
    for (double hour = from + 1; hour < to && events.size() < enough; hour += 2) {
        const double y0 = altitude(hour);
        const double yp = altitude(hour + 1);
        const Step s = crossings(hour, ym, FnQuad(ym, y0, yp));
        ym = yp;
        if (s.n >= 1) events.push_back({s.first.hour, s.first.rise});
        if (s.n == 2) events.push_back({s.second.hour, s.second.rise});
    }
}

// The risings and settings of the calculator's date and of the two dates on
// either side of it, in time order.
std::vector<SunEvent> eventsAround(const SunAltitude& altitude) {
    std::vector<SunEvent> events;
    listEvents(altitude, -48, 72, events);
    return events;
}

// The date, counted in days from the calculator's date, that an hour of its
// local day falls on.
int dayOf(double hour) { return static_cast<int>(std::floor(hour / 24)); }

}  // namespace

SunDateHours FnSunDateOfEvents(const std::vector<SunEvent>& events) {
    constexpr int kFirst = -2, kDates = 5;  // dates -2 .. 2
    std::array<bool, kDates> ownDay{};
    std::array<SunDateHours, kDates> dates{};
    const auto at = [&](int day) -> SunDateHours* {
        return day >= kFirst && day < kFirst + kDates ? &dates[static_cast<std::size_t>(day - kFirst)] : nullptr;
    };
    const auto hasDay = [&](int day) {
        return day >= kFirst && day < kFirst + kDates && ownDay[static_cast<std::size_t>(day - kFirst)];
    };
    // Days: a rising and the next setting at most 24 hours later, each the
    // day of the date its middle falls on; where two middles fall on one
    // date, the later day is the next date's.
    std::vector<bool> inDay(events.size());
    int lastDay = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        const SunEvent &r = events[i], &s = events[i + 1];
        if (!r.rise || s.rise || s.hour - r.hour > 24) continue;
        const int day = std::max(dayOf((r.hour + s.hour) / 2), lastDay + 1);
        lastDay = day;
        inDay[i] = inDay[i + 1] = true;
        if (SunDateHours* d = at(day)) {
            ownDay[static_cast<std::size_t>(day - kFirst)] = true;
            d->sunrise = r.hour;
            d->sunset = s.hour;
        }
        ++i;
    }
    // The midnight sun's rising and setting, each placed by its raw hour:
    // the rising is the sunrise of its date where that date has no day of its
    // own and else the date's rising into the midnight sun; the setting is
    // the sunset of its date where that has no day of its own, or else of the
    // date before where that has none.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (inDay[i]) continue;
        const int day = dayOf(events[i].hour);
        if (events[i].rise) {
            if (SunDateHours* d = at(day)) (hasDay(day) ? d->risingIntoMidnightSun : d->sunrise) = events[i].hour;
        } else if (!hasDay(day)) {
            if (SunDateHours* d = at(day)) d->sunset = events[i].hour;
        } else if (!hasDay(day - 1)) {
            if (SunDateHours* d = at(day - 1)) d->sunset = events[i].hour;
        }
    }
    return dates[static_cast<std::size_t>(-kFirst)];
}

void clsSunrise::FnCalculate() {
    const SunAltitude altitude(*this);
    m_dateSunrise.reset();
    m_dateSunset.reset();

    // The date's own hours until two events are found: where the Sun rises
    // first and then sets, that is the date's day, whatever follows (a later
    // rising is the next date's or the midnight sun's).
    std::vector<SunEvent> first;
    listEvents(altitude, 0, 24, first, 2);
    std::optional<double> sunrise, sunset;
    if (first.size() >= 2 && first[0].rise && !first[1].rise) {
        sunrise = first[0].hour;
        sunset = first[1].hour;
    } else {
        // Otherwise each daylight of the dates around is given to its date.
        const SunDateHours own = FnSunDateOfEvents(eventsAround(altitude));
        sunrise = own.sunrise;
        sunset = own.sunset;
    }
    if (sunrise) m_dateSunrise = FnHoursToDate(BirthDateTime, *sunrise);
    if (sunset) m_dateSunset = FnHoursToDate(BirthDateTime, *sunset);
}

std::optional<DateTime> clsSunrise::FnRisingIntoMidnightSun() const {
    const std::optional<double> rising = FnSunDateOfEvents(eventsAround(SunAltitude(*this))).risingIntoMidnightSun;
    if (!rising) return std::nullopt;
    return FnHoursToDate(BirthDateTime, *rising);
}

SunPeriods FnSunPeriods(const DateTime& moment, const SunDateOf& sunOf, const RisingOf& risingIntoMidnightSunOf) {
    const DateTime clockDate = moment.datePart();
    // The sun times of the clock date and the two dates on either side, each
    // asked once and only when needed.
    std::array<std::optional<SunDate>, 5> asked;
    const auto sun = [&](int day) -> const SunDate& {
        std::optional<SunDate>& s = asked[static_cast<std::size_t>(day + 2)];
        if (!s) s = sunOf(dateAdd(DateUnit::Day, day, clockDate));
        return *s;
    };
    const auto risenBy = [&](int day) { return sun(day).sunrise && *sun(day).sunrise <= moment; };
    // The next date's day may have begun before midnight; a date whose day
    // had no rising (the midnight sun ends with it) holds the whole date and
    // the night after its setting; otherwise the moment is in the clock
    // date's day from its rising on, or before that in the date before's.
    int day = -1;
    if (risenBy(1)) {
        day = 1;
    } else if (risenBy(0) || (!sun(0).sunrise && sun(0).sunset)) {
        day = 0;
    }
    // A date whose next date has a sunrise has no rising into the midnight sun.
    const auto period = [&](int d, bool rising = true) {
        const DateTime date = dateAdd(DateUnit::Day, d, clockDate);
        SunPeriod p{date, sun(d).sunrise, sun(d).sunset, std::nullopt, sun(d + 1).sunrise};
        if (!p.nextSunrise && rising && risingIntoMidnightSunOf)
            p.risingIntoMidnightSun = risingIntoMidnightSunOf(date);
        return p;
    };
    return {period(day), period(day - 1), period(0, false)};
}

std::optional<DateTime> FnVedicDayDate(const SunPeriods& periods) {
    if (periods.holding.sunrise && (periods.inNextDatesDay() || periods.clockDate.sunrise))
        return periods.holding.date;
    return std::nullopt;
}

IshtaSunrise FnIshtaSunrise(const DateTime& moment, const SunPeriods& periods) {
    const auto aMinutePast = [&](const std::optional<DateTime>& rising) {
        return rising && moment.totalSeconds() - rising->totalSeconds() >= 60;
    };
    const SunPeriod& p =
        periods.holding.sunrise && !aMinutePast(periods.holding.sunrise) ? periods.before : periods.holding;
    const DateTime date = moment.datePart();
    if (!(p.date < date)) return {aMinutePast(p.nightEnd()) ? p.nightEnd() : p.sunrise, p.date};
    if (p.nightEnd() && !(*p.nightEnd() < moment)) return {p.sunrise, p.date};
    return {std::nullopt, date};
}

void FnSetUpSunrise(clsSunrise& calculator, const DateTime& m_Date, const std::string& m_LatNs, double m_LatDeg,
                    double m_LatMin, const std::string& m_LonEw, double m_LonDeg, double m_LonMin,
                    bool m_DaySavings, double TZVal, const std::string& TZEW) {
    // A southern or western angle becomes negative: on the degrees, or on the
    // minutes when the degrees are zero.
    auto negate = [](double& degrees, double& minutes) {
        if (degrees > 0) {
            degrees = -degrees;
        } else if (degrees == 0) {
            minutes = -minutes;
        }
    };
    calculator.BirthDateTime = m_Date;
    double latDeg = m_LatDeg, latMin = m_LatMin;
    if (m_LatNs == "S") negate(latDeg, latMin);
    calculator.CL_LatitudeDeg = latDeg;
    calculator.CL_LatitideMin = latMin;
    double lonDeg = m_LonDeg, lonMin = m_LonMin;
    if (m_LonEw == "W") negate(lonDeg, lonMin);
    calculator.CL_LongitudeDeg = lonDeg;
    calculator.CL_LongitudeMin = lonMin;
    calculator.STZ = TZEW == "E" ? TZVal : -TZVal;
    if (!m_DaySavings) calculator.DSAVE = 0;
}

std::optional<DateTime> clsFindSunrise::FnFindSunrise(const DateTime& m_Date, const std::string& m_LatNs,
                                                      double m_LatDeg, double m_LatMin, const std::string& m_LonEw,
                                                      double m_LonDeg, double m_LonMin, bool m_DaySavings,
                                                      double TZVal, const std::string& TZEW) {
    FnSetUpSunrise(calculator_, m_Date, m_LatNs, m_LatDeg, m_LatMin, m_LonEw, m_LonDeg, m_LonMin, m_DaySavings,
                   TZVal, TZEW);
    calculator_.FnCalculate();
    return calculator_.m_dateSunrise;
}

std::optional<DateTime> clsFindSunSet::FnFindSunset(const DateTime& m_Date, const std::string& m_LatNs,
                                                    double m_LatDeg, double m_LatMin, const std::string& m_LonEw,
                                                    double m_LonDeg, double m_LonMin, bool m_DaySavings,
                                                    double TZVal, const std::string& TZEW) {
    FnSetUpSunrise(calculator_, m_Date, m_LatNs, m_LatDeg, m_LatMin, m_LonEw, m_LonDeg, m_LonMin, m_DaySavings,
                   TZVal, TZEW);
    calculator_.FnCalculate();
    return calculator_.m_dateSunset;
}

SunPeriods clsFindSunrise::FnFindSunPeriods(const DateTime& m_Moment, const std::string& m_LatNs, double m_LatDeg,
                                            double m_LatMin, const std::string& m_LonEw, double m_LonDeg,
                                            double m_LonMin, bool m_DaySavings, double TZVal,
                                            const std::string& TZEW) {
    const auto setUp = [&](const DateTime& date) {
        FnSetUpSunrise(calculator_, date, m_LatNs, m_LatDeg, m_LatMin, m_LonEw, m_LonDeg, m_LonMin, m_DaySavings,
                       TZVal, TZEW);
    };
    return FnSunPeriods(
        m_Moment,
        [&](const DateTime& date) {
            setUp(date);
            calculator_.FnCalculate();
            return SunDate{calculator_.m_dateSunrise, calculator_.m_dateSunset};
        },
        [&](const DateTime& date) {
            setUp(date);
            return calculator_.FnRisingIntoMidnightSun();
        });
}

}  // namespace jd

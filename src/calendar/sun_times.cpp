/*
 * Reads sunrise and sunset at the place given by FnCalendarPlace through the calendar's shared
 * sunrise and sunset calculators, and stores them in the shared SunTimes record. The
 * calendar_detail routines let a RunTimeError reach the caller; the Fn routines catch it, show it,
 * and for FnSunriseOfDay return nothing.
 */
#include "calendar/sun_times.h"

#include "calendar/calendar_errors.h"
#include "calendar/calendar_objects.h"
#include "platform/vb_date.h"
#include "state/shared_records.h"

namespace jd {
namespace calendar_detail {
namespace {

std::optional<DateTime> sunrise(const DateTime& d, const CalendarPlace& p) {
    return calendarObjects().gObjCalSunrise.FnFindSunrise(d, p.latNS, p.latDeg, p.latMin, p.lonEW, p.lonDeg,
                                                          p.lonMin, false, p.zoneHours, p.zoneEW);
}

std::optional<DateTime> sunset(const DateTime& d, const CalendarPlace& p) {
    return calendarObjects().gObjCalSunset.FnFindSunset(d, p.latNS, p.latDeg, p.latMin, p.lonEW, p.lonDeg,
                                                        p.lonMin, false, p.zoneHours, p.zoneEW);
}

}  // namespace

void sunriseSunsetOfDay(const DateTime& d) {
    const CalendarPlace p = FnCalendarPlace();
    SunTimes& s = state().sunTimes;
    s.gDaySunrise = sunrise(d, p);
    s.gDaySunset = sunset(d, p);
    // Set last, so a throw here leaves the day's sunrise and sunset already stored.
    s.gNextDaySunrise = sunrise(dateAdd(DateUnit::Day, 1, d), p);
}

SunPeriods sunPeriodsOf(const DateTime& moment) {
    const CalendarPlace p = FnCalendarPlace();
    return calendarObjects().gObjCalSunrise.FnFindSunPeriods(moment, p.latNS, p.latDeg, p.latMin, p.lonEW, p.lonDeg,
                                                            p.lonMin, false, p.zoneHours, p.zoneEW);
}

DateTime dateOfSunrise(const DateTime& sunrise) { return sunPeriodsOf(sunrise).holding.date; }

std::optional<DateTime> sunriseOfDay(const DateTime& d) {
    const CalendarPlace p = FnCalendarPlace();
    // Stored before returning, so callers that read SunTimes see the same value that is returned.
    state().sunTimes.gDaySunrise = sunrise(d, p);
    return state().sunTimes.gDaySunrise;
}

}  // namespace calendar_detail

void FnSunriseSunsetOfDay(const DateTime& d) {
    try {
        calendar_detail::sunriseSunsetOfDay(d);
    } catch (const RunTimeError& e) {
        FnShowCalendarError(e);
    }
}

std::optional<DateTime> FnSunriseOfDay(const DateTime& d) {
    try {
        return calendar_detail::sunriseOfDay(d);
    } catch (const RunTimeError& e) {
        FnShowCalendarError(e);
        return std::nullopt;
    }
}

std::string FnWeekdayName(int& n) {
    // Folds by sevens: 9 gives (8 % 7) + 1 = 2, Monday; 14 gives 7; 1 to 7 pass unchanged.
    if (n >= 8) n = (n - 1) % 7 + 1;
    // Zero or negative is left as it is and gives the empty text.
    if (n <= 0) return {};
    return weekdayName(n);
}

}  // namespace jd

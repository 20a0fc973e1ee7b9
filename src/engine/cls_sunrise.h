#pragma once
// Sunrise and sunset of a date at a place: the moments at which the Sun's
// centre stands 0.833 degrees below the horizon, rising and setting, in the
// place's civil time and to the whole minute. A short solar theory and mean
// sidereal time give the Sun's altitude every hour of the local day; a
// parabola through three samples finds each crossing.
//
// Each daylight goes to one date. A rising and the next setting at most 24
// hours later are a day: the day of the date on which their middle falls,
// its sunrise and sunset whichever clock dates their minutes fall on (far
// north in summer a rising just before midnight is the next date's sunrise,
// and where the clock runs ahead of the Sun a setting after midnight is the
// date before's sunset). A longer daylight is the midnight sun: its rising is
// the sunrise of the date it falls on where that date has no day of its own,
// and otherwise that date's rising into the midnight sun; its setting is the
// sunset of the date it falls on where that date has no day of its own, or
// else of the date before where that one has none. Such an event in a date's
// last 30 seconds, whose minute reads 00:00, is still that date's. No other
// date has a sunrise or a sunset (midnight sun, polar night): an event that
// does not happen is reported as an empty value, and callers leave what
// depends on it empty.
//
// Where the Sun rises and then sets within the date's own hours, those two
// are its day; only elsewhere are the risings and settings of the two dates
// on either side listed as well.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace jd {

class clsSunrise {
public:
    // The date whose events are wanted; its time of day is ignored.
    DateTime BirthDateTime;
    // Longitude east positive, latitude north positive. The sign travels on
    // the degrees: a negative angle is negative degrees with positive minutes,
    // or, below one degree, zero degrees with negative minutes.
    double CL_LongitudeDeg = 0;
    double CL_LongitudeMin = 0;
    double CL_LatitudeDeg = 0;
    double CL_LatitideMin = 0;
    // Outputs; empty when the date's day has no such event. Either may lie
    // on the clock date before or after the date.
    std::optional<DateTime> m_dateSunrise;
    std::optional<DateTime> m_dateSunset;
    // Zone offset in hours, east positive: civil time = universal time + STZ.
    double STZ = 0;
    // Summer-time hours: kept, never used by the calculation.
    double DSAVE = 0;

    // Computes the outputs from the inputs.
    void FnCalculate();
    // Where the Sun rises again after the date's own day and then does not
    // set within 24 hours (the midnight sun begins), that rising; otherwise
    // empty. Lists the dates around: call it only where it is needed.
    std::optional<DateTime> FnRisingIntoMidnightSun() const;
};

// A rising or a setting, in hours from a date's local midnight.
struct SunEvent {
    double hour;
    bool rise;
};
// What the rule above gives a date (date 0) of the risings and settings listed
// in time order from two dates before it to two dates after it, in hours from
// its midnight.
struct SunDateHours {
    std::optional<double> sunrise, sunset, risingIntoMidnightSun;
};
SunDateHours FnSunDateOfEvents(const std::vector<SunEvent>& events);

// One date's sun times, as the calculator gives them.
struct SunDate {
    std::optional<DateTime> sunrise, sunset;
};
using SunDateOf = std::function<SunDate(const DateTime& date)>;
using RisingOf = std::function<std::optional<DateTime>(const DateTime& date)>;

// A date's day and the night after it, as full moments.
struct SunPeriod {
    DateTime date;
    // The day's rising and setting: no rising where the midnight sun ends with
    // the day, no setting where it begins with it.
    std::optional<DateTime> sunrise, sunset;
    // The rising into the midnight sun that may follow the day (only where
    // the next date has no sunrise), and the next date's sunrise.
    std::optional<DateTime> risingIntoMidnightSun, nextSunrise;
    // The rising that ends the night: the rising into the midnight sun, or
    // else the next date's sunrise.
    const std::optional<DateTime>& nightEnd() const {
        return risingIntoMidnightSun ? risingIntoMidnightSun : nextSunrise;
    }
};

// The day, or the night after it, that holds a moment, and the period before
// it. The day begins at its rising (the rising's minute included), so a
// moment at a sunrise is held by the new day: a caller that gives that minute
// to the night takes `before` there. The moment lies in the next date's day
// where that rose before midnight; in the clock date's own day from its
// rising on, or anywhere on a clock date whose day had no rising (the last
// date of the midnight sun, up to its sunset, and its night after it);
// otherwise in the date before's day or the night after it.
struct SunPeriods {
    SunPeriod holding, before;
    // The moment's own clock date: its sunrise and sunset and the next date's
    // sunrise (its rising into the midnight sun is not asked).
    SunPeriod clockDate;
    // Whether the moment is in the next date's day, which rose before
    // midnight.
    bool inNextDatesDay() const { return holding.date > clockDate.date; }
};
// `sunOf` and `risingIntoMidnightSunOf` give the sun times of the dates
// around (at most five, each asked once); without the second there is no
// rising into the midnight sun.
SunPeriods FnSunPeriods(const DateTime& moment, const SunDateOf& sunOf, const RisingOf& risingIntoMidnightSunOf = {});

// The date whose weekday a moment has, the day that holds it beginning at
// its rising: the date holding it, where that date's day began with a rising
// and either the moment's own date has a sunrise or the moment is in the next
// date's day; else none (midnight sun or polar night: one night has no
// weekday on either side of midnight).
std::optional<DateTime> FnVedicDayDate(const SunPeriods& periods);

// The sunrise an ishta ghatika counts from, for a moment: that of the day
// holding it, from a minute past the rising on (at the rising, the day
// before's), or the rising into the midnight sun that ended its night, from a
// minute past that. A night that began before the moment's date counts only
// where it ends in that date's sunrise. `date` is the date whose sunrise it
// is, or whose sunrise is missing.
struct IshtaSunrise {
    std::optional<DateTime> sunrise;
    DateTime date;
};
IshtaSunrise FnIshtaSunrise(const DateTime& moment, const SunPeriods& periods);

// The facades the rest of the program uses: the place as entered (degrees and
// minutes, never negative, with hemisphere letters) and the zone as hours
// with "E" or "W". Each owns one calculator, kept for its life.
class clsFindSunrise {
public:
    std::optional<DateTime> FnFindSunrise(const DateTime& m_Date, const std::string& m_LatNs, double m_LatDeg,
                                          double m_LatMin, const std::string& m_LonEw, double m_LonDeg,
                                          double m_LonMin, bool m_DaySavings, double TZVal,
                                          const std::string& TZEW);
    // The day or night that holds a moment at the place (see FnSunPeriods).
    SunPeriods FnFindSunPeriods(const DateTime& m_Moment, const std::string& m_LatNs, double m_LatDeg,
                                double m_LatMin, const std::string& m_LonEw, double m_LonDeg, double m_LonMin,
                                bool m_DaySavings, double TZVal, const std::string& TZEW);

private:
    clsSunrise calculator_;
};

class clsFindSunSet {
public:
    std::optional<DateTime> FnFindSunset(const DateTime& m_Date, const std::string& m_LatNs, double m_LatDeg,
                                         double m_LatMin, const std::string& m_LonEw, double m_LonDeg,
                                         double m_LonMin, bool m_DaySavings, double TZVal,
                                         const std::string& TZEW);

private:
    clsSunrise calculator_;
};

// Sets up a calculator from a place as entered, the way both facades do:
// "S" makes the latitude southern and "W" the longitude western (any other
// text counts as north or east, lower case included), "E" makes the zone
// east (any other text west). Exposed so that a caller needing both events
// can run one calculation.
void FnSetUpSunrise(clsSunrise& calculator, const DateTime& m_Date, const std::string& m_LatNs, double m_LatDeg,
                    double m_LatMin, const std::string& m_LonEw, double m_LonDeg, double m_LonMin,
                    bool m_DaySavings, double TZVal, const std::string& TZEW);

}  // namespace jd

#include "horoscope/body_positions.h"

#include <cstdint>
#include <optional>

#include "calendar/angle_text.h"
#include "calendar/form_routines.h"
#include "horoscope/chart_objects.h"
#include "horoscope/error_boxes.h"
#include "platform/vb_date.h"
#include "platform/text.h"
#include "platform/vb_number.h"
#include "state/shared_records.h"

namespace jd {

namespace {

// The birth place as the sunrise facades take it.
struct Place {
    std::string latNS, lonEW, zoneEW;
    double latDeg, latMin, lonDeg, lonMin, zoneHours;
};

Place placeOfBirth() {
    const BirthDetails& b = state().birth;
    return {b.gLatNS, b.gLonEW, b.gZoneEW, toDouble(b.gLatDeg), toDouble(b.gLatMin),
            toDouble(b.gLonDeg), toDouble(b.gLonMin), toDouble(b.gZoneHours)};
}

// The first moment from `start` on at the hour and minute of a time of day
// (seconds dropped), as the upagraha moments are built.
DateTime firstAtTimeOfDay(const DateTime& start, const DateTime& time) {
    const DateTime moment = DateTime::of(start.year(), start.month(), start.day(), time.hour(), time.minute(), 0);
    return moment < start ? dateAdd(DateUnit::Day, 1, moment) : moment;
}

// A part of the birth moment: digits only, at most `digits` of them, blanks
// around them allowed, as the chart's date reading takes it.
std::optional<int> momentPart(const std::string& text, std::size_t digits) {
    const std::optional<std::int32_t> n = wholeNumber(text);
    if (!n || trim(text).size() > digits) return std::nullopt;
    return *n;
}

}  // namespace

bool FnIsBirthMoment(const BirthDetails& b) {
    const auto day = momentPart(b.gBirthDay, 2);
    const auto year = momentPart(b.gBirthYear, 4);
    const auto hour = momentPart(b.gBirthHour, 2);
    const auto minute = momentPart(b.gBirthMinute, 2);
    const int month = monthFromName(trim(b.gBirthMonth));
    return day && year && hour && minute && month != 0 && *year >= 1800 && *year <= 3000 &&
           DateTime::isValidDate(*year, month, *day) && *hour <= 23 && *minute <= 59;
}

DateTime FnBirthMomentFromDetails() {
    const BirthDetails& b = state().birth;
    const std::string text =
        b.gBirthDay + "/" + b.gBirthMonth + "/" + b.gBirthYear + " " + b.gBirthHour + ":" + b.gBirthMinute + ": 00";
    return parseDate(formatDateText(text, "DD/MM/YYYY HH:NN AM/PM"));
}

void FnCalcBodyPositions(double span) {
    try {
        SharedState& s = state();
        BodyPositions& pos = s.positions;
        BodySigns& signs = s.signs;
        ChartCalculators& calc = chartObjects();

        // 1. Birth moment.
        pos.gBirthDateTime = FnBirthMomentFromDetails();
        s.gBirthDateTime = pos.gBirthDateTime;

        // 2. The ten bodies, midheaven and ayanamsa by the preferred ayanamsa.
        const Place place = placeOfBirth();
        ClsFindPlanetPosition& pp = calc.gObjPlanetPos;
        const ChartAyanamsa& ay = s.chartAyanamsa;
        pp.FindFixValues(pos.gBirthDateTime, place.latNS, place.latDeg, place.latMin, place.lonEW, place.lonDeg,
                         place.lonMin, place.zoneHours, place.zoneEW, 0, s.prefs.gAyanamsaName,
                         ay.gChartCustomZeroYear, ay.gChartCustomProgress);
        pos.gLagnaLongitude = pp.FnFindLagnaPosition();
        pos.gSunLongitude = pp.FnFindSunPosition();
        pos.gMoonLongitude = pp.FnFindMoonPosition();
        pos.gMarsLongitude = pp.FnFindMarsPosition();
        pos.gMercuryLongitude = pp.FnFindMercuryPosition();
        pos.gJupiterLongitude = pp.FnFindJupiterPosition();
        pos.gVenusLongitude = pp.FnFindVenusPosition();
        pos.gSaturnLongitude = pp.FnFindSaturnPosition();
        pos.gRahuLongitude = pp.FnFindRahuPosition();
        pos.gKethuLongitude = pp.FnFindKethuPosition();
        pos.gMidheaven = pp.FnFindMidHeaven();
        pos.gAyanamsaValue = pp.FnFindAyanamsa();

        // 3. Signs of the division.
        signs.gSunSign = FnSignNumber(pos.gSunLongitude, span);
        signs.gLagnaSign = FnSignNumber(pos.gLagnaLongitude, span);
        signs.gMarsSign = FnSignNumber(pos.gMarsLongitude, span);
        signs.gMercurySign = FnSignNumber(pos.gMercuryLongitude, span);
        signs.gJupiterSign = FnSignNumber(pos.gJupiterLongitude, span);
        signs.gVenusSign = FnSignNumber(pos.gVenusLongitude, span);
        signs.gSaturnSign = FnSignNumber(pos.gSaturnLongitude, span);
        signs.gRahuSign = FnSignNumber(pos.gRahuLongitude, span);
        signs.gKethuSign = FnSignNumber(pos.gKethuLongitude, span);
        signs.gMoonSign = FnSignNumber(pos.gMoonLongitude, span);

        // 4. Sun times: the day, or the night after it, that holds the birth,
        // and those of the birth's own date, with the next date's sunrise.
        // The latter are the chart's sun times for the birth date, one of its
        // outputs; the calendar overwrites the record afterwards.
        const DateTime& birth = pos.gBirthDateTime;
        const SunPeriods periods = calc.gObjSunrise.FnFindSunPeriods(
            birth, place.latNS, place.latDeg, place.latMin, place.lonEW, place.lonDeg, place.lonMin, false,
            place.zoneHours, place.zoneEW);
        SunTimes& sun = s.sunTimes;
        sun.gDaySunrise = periods.clockDate.sunrise;
        sun.gDaySunset = periods.clockDate.sunset;
        sun.gNextDaySunrise = periods.clockDate.nextSunrise;

        // Gulika and Maandi are placed by the sun times; without them nothing
        // is computed from a stale time.
        pos.gGulikaMaandiKnown = false;
        pos.gGulikaLongitude = pos.gMaandiLongitude = 0;
        signs.gGulikaSign = signs.gMaandiSign = 0;

        // 5. Day or night. A birth at a sunrise is in the night before it: by
        // day only strictly between the day's sunrise and sunset. A night runs
        // from its sunset to the next date's sunrise, that minute included:
        // the period holding the birth ends no earlier. Either needs the
        // period's sunset and the next date's sunrise (a night that ends in
        // the midnight sun has none).
        const SunPeriod& period =
            periods.holding.sunrise && *periods.holding.sunrise == birth ? periods.before : periods.holding;
        const bool byDay = period.sunrise && period.sunset && *period.sunrise < birth && birth < *period.sunset;
        const std::optional<DateTime>& nightEnd = period.nextSunrise;
        if (!nightEnd || !(byDay || (period.sunset && *period.sunset <= birth))) return;

        // 6. Divisions of the period's day and night. A day without a sunrise
        // is given no length: its night is divided all the same.
        clsTimes& times = calc.gObjTimes;
        times.currentdate = period.date;
        times.Sunrisetime = period.sunrise ? *period.sunrise : *period.sunset;
        times.Sunsettime = *period.sunset;
        times.SunRiseNexttime = *nightEnd;
        times.findtimes();

        // 7. The Gulika and Maandi moments, to the minute: the first moment
        // from the start of the day (its sunrise) or of the night (its sunset)
        // at their time of day.
        const DateTime& start = byDay ? *period.sunrise : *period.sunset;
        const DateTime gulikaMoment = firstAtTimeOfDay(start, byDay ? times.GulikaRise_Day : times.GulikaRise_Night);
        const DateTime maandiMoment = firstAtTimeOfDay(start, byDay ? times.MandiRise_Day : times.MandiRise_Night);

        // 8. Each is the ascendant of its moment, by the chart's ayanamsa.
        pp.FindFixValues(gulikaMoment, place.latNS, place.latDeg, place.latMin, place.lonEW, place.lonDeg,
                         place.lonMin, place.zoneHours, place.zoneEW, 0, ay.gAyanamsaChoice,
                         ay.gChartCustomZeroYear, ay.gChartCustomProgress);
        pos.gGulikaLongitude = pp.FnFindLagnaPosition();
        signs.gGulikaSign = FnSignNumber(pos.gGulikaLongitude, span);
        pp.FindFixValues(maandiMoment, place.latNS, place.latDeg, place.latMin, place.lonEW, place.lonDeg,
                         place.lonMin, place.zoneHours, place.zoneEW, 0, ay.gAyanamsaChoice,
                         ay.gChartCustomZeroYear, ay.gChartCustomProgress);
        pos.gMaandiLongitude = pp.FnFindLagnaPosition();
        signs.gMaandiSign = FnSignNumber(pos.gMaandiLongitude, span);
        pos.gGulikaMaandiKnown = true;
    } catch (const RunTimeError& e) {
        FnShowPlainError(e);
    }
}

}  // namespace jd

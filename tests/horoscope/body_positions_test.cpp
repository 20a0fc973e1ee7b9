#include "horoscope/body_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/cls_find_planet_position.h"
#include "engine/cls_sunrise.h"
#include "horoscope/birth_texts.h"
#include "platform/database.h"
#include "state/result_windows.h"
#include "platform/vb_date.h"
#include "sample_birth.h"

namespace jd {
namespace {

using namespace testing_support;

class BodyPositionsTest : public ChartTest {
protected:
    // The ascendant at a moment at the birth place, by an instance of its own.
    double ascendantAt(const DateTime& moment, const std::string& ayanamsa = "Lahiri") {
        const BirthDetails& b = state().birth;
        ClsFindPlanetPosition p;
        p.FindFixValues(moment, b.gLatNS, std::stod(b.gLatDeg), std::stod(b.gLatMin), b.gLonEW, std::stod(b.gLonDeg),
                        std::stod(b.gLonMin), std::stod(b.gZoneHours), b.gZoneEW, 0, ayanamsa, 0, 0);
        return p.FnFindLagnaPosition();
    }
    DateTime sunrise(const DateTime& day) {
        const BirthDetails& b = state().birth;
        clsFindSunrise f;
        return *f.FnFindSunrise(day, b.gLatNS, std::stod(b.gLatDeg), std::stod(b.gLatMin), b.gLonEW,
                                std::stod(b.gLonDeg), std::stod(b.gLonMin), false, std::stod(b.gZoneHours),
                                b.gZoneEW);
    }
    DateTime sunset(const DateTime& day) {
        const BirthDetails& b = state().birth;
        clsFindSunSet f;
        return *f.FnFindSunset(day, b.gLatNS, std::stod(b.gLatDeg), std::stod(b.gLatMin), b.gLonEW,
                               std::stod(b.gLonDeg), std::stod(b.gLonMin), false, std::stod(b.gZoneHours),
                               b.gZoneEW);
    }
    // Boundary k of n equal parts (whole seconds, each part the eighth-based
    // length as the divisions of the day make it) from a start, to the minute.
    static DateTime boundary(const DateTime& start, long long eighthSeconds, int partsPerEighth8, int k) {
        // partsPerEighth8: the part is nearest(8 x eighth / partsPerEighth8).
        const long long part = std::llround(std::nearbyint(8.0 * eighthSeconds / partsPerEighth8));
        const DateTime t = DateTime::fromTotalSeconds(start.totalSeconds() + part * k);
        return DateTime::of(t.year(), t.month(), t.day(), t.hour(), t.minute(), 0);
    }
    static long long eighth(const DateTime& from, const DateTime& to) {
        return static_cast<long long>(std::nearbyint((to.totalSeconds() - from.totalSeconds()) / 8.0));
    }
};

TEST_F(BodyPositionsTest, SampleChartForTheRasi) {
    FnCalcBodyPositions(30);
    const BodyPositions& p = state().positions;
    const std::pair<double, double> bodies[] = {
        {p.gLagnaLongitude, 205.247222}, {p.gMidheaven, 115.969324},      {p.gAyanamsaValue, -23.372143},
        {p.gSunLongitude, 88.317588},    {p.gMoonLongitude, 275.456183},  {p.gMarsLongitude, 164.655011},
        {p.gMercuryLongitude, 114.629038}, {p.gJupiterLongitude, 55.498563}, {p.gVenusLongitude, 112.993458},
        {p.gSaturnLongitude, 323.613906}, {p.gRahuLongitude, 48.314119},   {p.gKethuLongitude, 228.314119},
    };
    for (const auto& [got, want] : bodies) EXPECT_NEAR(got, want, 1e-6);
    EXPECT_EQ(p.gBirthDateTime, DateTime::of(1965, 7, 14, 14, 15, 0));
    EXPECT_EQ(state().gBirthDateTime, p.gBirthDateTime);

    const BodySigns& s = state().signs;
    const std::pair<int, int> signs[] = {{s.gLagnaSign, 7},   {s.gSunSign, 3},     {s.gMoonSign, 10},
                                         {s.gMarsSign, 6},    {s.gMercurySign, 4}, {s.gJupiterSign, 2},
                                         {s.gVenusSign, 4},   {s.gSaturnSign, 11}, {s.gRahuSign, 2},
                                         {s.gKethuSign, 8}};
    for (const auto& [got, want] : signs) EXPECT_EQ(got, want);

    const SunTimes& sun = state().sunTimes;
    ASSERT_TRUE(sun.gDaySunrise && sun.gDaySunset && sun.gNextDaySunrise);
    EXPECT_EQ(*sun.gDaySunrise, DateTime::of(1965, 7, 14, 5, 50, 0));
    EXPECT_EQ(*sun.gDaySunset, DateTime::of(1965, 7, 14, 18, 54, 0));
    EXPECT_EQ(sun.gNextDaySunrise->datePart(), DateTime::of(1965, 7, 15));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BodyPositionsTest, SpanChangesOnlyTheSigns) {
    FnCalcBodyPositions(30);
    const BodyPositions rasi = state().positions;
    FnCalcBodyPositions(3.33333333333333);
    const BodyPositions& nav = state().positions;
    EXPECT_EQ(nav.gLagnaLongitude, rasi.gLagnaLongitude);
    EXPECT_EQ(nav.gSunLongitude, rasi.gSunLongitude);
    EXPECT_EQ(nav.gGulikaLongitude, rasi.gGulikaLongitude);
    // Navamsa signs: the ninth counted around the circle.
    EXPECT_EQ(state().signs.gLagnaSign, 2);   // 205.25 / 3.33 -> 62nd ninth
    EXPECT_EQ(state().signs.gSunSign, 3);     // 88.32 -> 27th
    EXPECT_EQ(state().signs.gMoonSign, 11);   // 275.46 -> 83rd
    FnCalcBodyPositions(30);
    EXPECT_EQ(state().signs.gLagnaSign, 7);
}

// 14 Jul 1965 was a Wednesday: Gulika ends the 4th day eighth, Maandi rises
// at the 14th day thirtieth.
TEST_F(BodyPositionsTest, GulikaAndMaandiOfADayBirth) {
    FnCalcBodyPositions(30);
    const DateTime rise = DateTime::of(1965, 7, 14, 5, 50, 0);
    const long long e = eighth(rise, DateTime::of(1965, 7, 14, 18, 54, 0));
    EXPECT_EQ(e, 5880);
    const DateTime gulika = boundary(rise, e, 8, 4);
    const DateTime maandi = boundary(rise, e, 30, 14);
    EXPECT_EQ(gulika, DateTime::of(1965, 7, 14, 12, 22, 0));
    EXPECT_EQ(maandi, DateTime::of(1965, 7, 14, 11, 55, 0));
    const BodyPositions& p = state().positions;
    EXPECT_TRUE(p.gGulikaMaandiKnown);
    EXPECT_NEAR(p.gGulikaLongitude, ascendantAt(gulika), 1e-9);
    EXPECT_NEAR(p.gMaandiLongitude, ascendantAt(maandi), 1e-9);
    EXPECT_EQ(state().signs.gGulikaSign, static_cast<int>(p.gGulikaLongitude / 30) + 1);
    EXPECT_EQ(state().signs.gMaandiSign, static_cast<int>(p.gMaandiLongitude / 30) + 1);
}

// 23:30 after sunset: the night of Wednesday, running to Thursday's sunrise;
// Gulika ends the 7th night eighth and Maandi rises at the 26th night
// thirtieth, both after midnight and so dated the next day.
TEST_F(BodyPositionsTest, GulikaAndMaandiOfANightBirthAfterSunset) {
    Birth b;
    b.hour = "23";
    b.minute = "30";
    setBirth(b);
    FnCalcBodyPositions(30);
    const DateTime set = sunset(DateTime::of(1965, 7, 14));
    const long long e = eighth(set, sunrise(DateTime::of(1965, 7, 15)));
    const DateTime gulika = boundary(set, e, 8, 7);
    const DateTime maandi = boundary(set, e, 30, 26);
    EXPECT_EQ(gulika.datePart(), DateTime::of(1965, 7, 15));
    EXPECT_EQ(maandi.datePart(), DateTime::of(1965, 7, 15));
    const BodyPositions& p = state().positions;
    EXPECT_TRUE(p.gGulikaMaandiKnown);
    EXPECT_NEAR(p.gGulikaLongitude, ascendantAt(gulika), 1e-9);
    EXPECT_NEAR(p.gMaandiLongitude, ascendantAt(maandi), 1e-9);
}

// Exactly at sunrise is still night: the night of Tuesday 13 July, whose
// Gulika ends the 1st night eighth and Maandi rises at the 2nd thirtieth,
// both in the evening of the 13th.
TEST_F(BodyPositionsTest, BirthExactlyAtSunriseIsTheNightBefore) {
    Birth b;
    b.hour = "5";
    b.minute = "50";
    setBirth(b);
    FnCalcBodyPositions(30);
    ASSERT_EQ(*state().sunTimes.gDaySunrise, DateTime::of(1965, 7, 14, 5, 50, 0));
    const DateTime set = sunset(DateTime::of(1965, 7, 13));
    const long long e = eighth(set, sunrise(DateTime::of(1965, 7, 14)));
    const DateTime gulika = boundary(set, e, 8, 1);
    const DateTime maandi = boundary(set, e, 30, 2);
    EXPECT_EQ(gulika.datePart(), DateTime::of(1965, 7, 13));
    EXPECT_GE(gulika.hour(), 12);
    const BodyPositions& p = state().positions;
    EXPECT_NEAR(p.gGulikaLongitude, ascendantAt(gulika), 1e-9);
    EXPECT_NEAR(p.gMaandiLongitude, ascendantAt(maandi), 1e-9);
}

TEST_F(BodyPositionsTest, GulikaAndMaandiFollowTheChartAyanamsa) {
    state().chartAyanamsa.gAyanamsaChoice = "Sayana";
    FnCalcBodyPositions(30);
    const BodyPositions& p = state().positions;
    EXPECT_NEAR(p.gLagnaLongitude, 205.247222, 1e-6);  // the ten bodies: the preference
    EXPECT_NEAR(p.gGulikaLongitude, ascendantAt(DateTime::of(1965, 7, 14, 12, 22, 0), "Sayana"), 1e-9);
    EXPECT_NEAR(p.gMaandiLongitude, ascendantAt(DateTime::of(1965, 7, 14, 11, 55, 0), "Sayana"), 1e-9);
}

TEST_F(BodyPositionsTest, NoSunsetLeavesGulikaAndMaandiOut) {
    // Tromsø under the midnight sun.
    setBirth(tromsoNoon("Jun"));
    state().positions.gGulikaLongitude = 123;  // from an earlier chart
    FnCalcBodyPositions(30);
    const BodyPositions& p = state().positions;
    EXPECT_FALSE(p.gGulikaMaandiKnown);
    EXPECT_EQ(p.gGulikaLongitude, 0);
    EXPECT_EQ(state().signs.gGulikaSign, 0);
    EXPECT_FALSE(state().sunTimes.gDaySunset.has_value());
    EXPECT_NE(p.gSunLongitude, 0);  // the bodies themselves are there
    EXPECT_TRUE(boxes.shown().empty());
}

// Where the Sun sets after midnight on the clock and the next date has no
// sunset, a birth at or before that date's sunrise belongs to the day before.
// Tornio (65°51'N 24°09'E, zone 2 E): Sunday 13 Jun 2049 rises at 00:45 and
// sets at 00:09 on the 14th, which rises at 00:38 and does not set. Tromsø
// on 17 May 1993 sets at 23:29 before it rises at 23:51: a date with both
// keeps the values of its own rule. Tromsø's 25 Jul 2049 sets unrisen (23:25).
TEST_F(BodyPositionsTest, GulikaAndMaandiAroundTheFirstDateOfMidnightSun) {
    Birth tornio;
    tornio.latDeg = "65";
    tornio.latMin = "51";
    tornio.lonDeg = "24";
    tornio.lonMin = "9";
    tornio.zoneHours = "2";
    tornio.year = "2049";
    tornio.month = "Jun";
    Birth tromso = tromsoNoon("May");
    tromso.year = "1993";
    tromso.day = "17";
    Birth tromso49 = tromsoNoon("Jul");
    tromso49.year = "2049";
    Birth boden = tornio, lulea = tornio, murmansk = tornio, nadym = tornio;
    nadym.latMin = "32", nadym.lonDeg = "72", nadym.lonMin = "31", nadym.zoneHours = "3", nadym.year = "1868";
    boden.latMin = "50", boden.lonDeg = "21", boden.lonMin = "41", boden.zoneHours = "1", boden.year = "2041";
    lulea.latMin = "35", lulea.lonDeg = "22", lulea.lonMin = "9", lulea.zoneHours = "1";
    murmansk.latDeg = "68", murmansk.latMin = "59", murmansk.lonDeg = "33", murmansk.lonMin = "6";
    murmansk.zoneHours = "3", murmansk.month = "Jul";
    Birth vorkuta = boden, apatity = murmansk, udachny = murmansk, murmansk12 = murmansk;
    vorkuta.latDeg = "67", vorkuta.latMin = "30", vorkuta.lonDeg = "64", vorkuta.lonMin = "3", vorkuta.zoneHours = "3";
    vorkuta.month = "Jul";
    apatity.latDeg = "67", apatity.latMin = "34", apatity.lonDeg = "33", apatity.lonMin = "24";
    apatity.zoneHours = "5", apatity.year = "1990";
    udachny.latDeg = "66", udachny.latMin = "26", udachny.lonDeg = "112", udachny.lonMin = "24";
    udachny.zoneHours = "2", udachny.year = "1990", udachny.month = "Nov";
    murmansk12.zoneHours = "12", murmansk12.year = "1990", murmansk12.month = "Nov";
    Birth boden00 = boden, boden19 = boden, vorkuta39 = vorkuta, taimyr = vorkuta, yakutsk = vorkuta;
    boden00.year = "1900", boden19.year = "1919", vorkuta39.year = "1939";
    taimyr.latDeg = "69", taimyr.latMin = "21", taimyr.lonDeg = "88", taimyr.lonMin = "12", taimyr.zoneHours = "5";
    taimyr.year = "1922";
    yakutsk.latDeg = "62", yakutsk.latMin = "2", yakutsk.lonDeg = "129", yakutsk.lonMin = "44";
    yakutsk.zoneHours = "2", yakutsk.year = "2020", yakutsk.month = "Mar";
    Birth murmansk16 = murmansk, vorkuta00 = vorkuta;
    murmansk16.zoneHours = "2", murmansk16.year = "1916", vorkuta00.year = "1900", vorkuta00.month = "Dec";
    struct Case {
        const Birth* place;
        const char *day, *hour, *minute;
        double gulika, maandi;  // 0: left out
        // the birth texts; the lunar date is the Sukladi one
        const char *sunrise = nullptr, *vedic = nullptr, *ishta = nullptr, *solar = nullptr, *lunar = nullptr;
    };
    const Case cases[] = {
        {&tornio, "13", "23", "50", 221.650467, 220.118053},
        {&tornio, "14", "0", "5", 221.650467, 220.118053},  // the day of the 13th
        // The night of the 13th, 00:09 to 00:38: Gulika ends the 3rd night
        // eighth (00:19) and Maandi rises at the 10th thirtieth (00:18).
        {&tornio, "14", "0", "20", 253.461418, 253.012081},
        {&tornio, "14", "0", "38", 253.461418, 253.012081},  // its sunrise ends that night
        {&tornio, "14", "0", "39", 0, 0},
        {&tornio, "14", "0", "50", 0, 0},  // under the midnight sun
        {&tornio, "14", "12", "0", 0, 0},
        {&tromso49, "25", "12", "0", 0, 0},  // under the midnight sun
        {&tromso49, "25", "23", "20", 0, 0},
        {&tromso49, "25", "23", "25", 94.568015, 94.535442},  // its night, to 00:18 on the 26th
        {&tromso49, "25", "23", "30", 94.568015, 94.535442},
        {&tromso49, "26", "0", "10", 94.568015, 94.535442},
        {&tromso49, "26", "12", "0", 210.050717, 208.019270},
        {&tromso, "17", "0", "5", 216.509105, 216.385663},  // the night of the 16th, to 00:17
        {&tromso, "17", "12", "0", 0, 0},  // by day, but the 18th does not rise
        {&tromso, "17", "23", "30", 0, 0},
        {&tromso, "17", "23", "55", 0, 0, "12:17 AM", "Monday", "0:10:0"},  // risen at 23:51 into the midnight sun
        // A date's day is the daylight whose middle falls on it, whichever
        // dates its rising and setting fall on.
        {&boden, "12", "12", "0", 151.031387, 144.517809, "12:02 AM", "Wednesday", "29:55:0"},
        {&boden, "13", "12", "0", 127.564460, 119.819188, "11:57 PM", "Thursday", "30:7:30"},  // rose at 23:57 on the 12th
        {&boden, "12", "23", "58", 127.564460, 119.819188, "12:02 AM", "Thursday", "0:2:30"},  // that day
        // Nadym counted 3 hours east: every June day rises before its date.
        {&nadym, "3", "23", "28", 126.274951, 119.188678, "11:28 PM", "Thursday", "0:7:30", "24  /  Vaisakha  /  Vibhava"},
        // Its Jyeshtha begins with the rising at 22:55 on 12 Jun, the 13th's.
        {&nadym, "20", "12", "0", 88.099149, 76.566137, "10:42 PM", "Saturday", "33:15:0", "8  /  Jyeshtha  /  Vibhava"},
        {&lulea, "19", "12", "0", 84.943218, 73.324328, "12:00 AM", "Saturday", "30:0:0"},
        {&lulea, "20", "12", "0", 224.871835, 223.416848, "12:00 AM", "Sunday", "30:0:0", "6  /  Jyeshtha  /  Shukla"},  // rose 23:59:46 on the 19th
        // The night of Thursday 22 Jul, from its setting at 00:26 on the 23rd
        // to the rising at 01:23; Tornio's night of the 26th, 00:26 to 00:27.
        {&murmansk, "23", "0", "30", 91.960031, 91.913185},
        {&murmansk, "23", "1", "22", 91.960031, 91.913185},
        {&murmansk, "23", "1", "23", 91.960031, 91.913185},
        {&tornio, "27", "0", "26", 52.093871, 52.093871},
        {&murmansk, "23", "0", "10", 0, 0},  // before that setting: the midnight sun
        // Boden's 26 Jun 2041 sets at 23:28 and never rose: its rising at
        // 23:45 is the 27th's. Vorkuta's 14 Jul 2041 sets at 22:23 and the
        // 15th's day rises at 23:18.
        {&boden, "26", "12", "0", 0, 0, "", "", ""},
        {&boden, "26", "23", "35", 55.652624, 55.652624, "", "", ""},  // its night, 23:28 to 23:45
        // A birth in the next date's day has that date's lunar dates.
        {&boden, "26", "23", "50", 134.210482, 126.225182, "", "Thursday", "0:12:30", "", "Shudha  /  Jyeshtha  /  Durmati"},
        {&taimyr, "25", "23", "40", 173.640059, 167.872944, "", "Wednesday", "0:5:0", "", "Shudha  /  Sravana  /  Dundubhi"},
        {&vorkuta39, "16", "23", "30", 212.223224, 209.587504, "11:12 PM", "Monday", "0:10:0", "", "Shudha  /  Ashadha  /  Pramathi"},
        {&yakutsk, "23", "23", "30", 118.686669, 115.905852, "11:13 PM", "Tuesday", "0:52:30", "10  /  Phalguna  /  Vikari",
         "Shudha  /  Chaitra  /  Sharvari"},
        // The solar day counts to the date whose day holds the birth, whatever
        // the dates around it: 28 Jun 1900 rose at 23:45 on the 27th, whose
        // midnight sun set at 23:27; the 16th of Jun 1919 does not rise.
        {&boden00, "28", "0", "3", 136.257974, 128.274624, "11:45 PM", "Thursday", "0:45:0", "14  /  Jyeshtha  /  Sharvari"},
        {&boden00, "28", "23", "30", 61.340565, 60.945580, "11:45 PM", "Thursday", "59:22:30", "14  /  Jyeshtha  /  Sharvari"},
        {&boden00, "29", "12", "0", 113.866170, 104.849110, "11:54 PM", "Friday", "30:15:0", "15  /  Jyeshtha  /  Sharvari"},
        {&boden19, "15", "3", "40", 0, 0, "11:54 PM", "Sunday", "9:25:0", "1  /  Jyeshtha  /  Siddharthi"},
        {&boden00, "16", "12", "0", 0, 0, "", "", "", ""},  // held by the 15th's day: no weekday, no solar date
        {&vorkuta, "14", "12", "0", 0, 0, "", "", ""},
        // One night, one weekday: Murmansk's 23 Jul 1916 (zone 2 E) sets
        // unrisen at 23:24 and the 24th rises at 00:25; Vorkuta's 27 Dec 1900
        // does not rise, and the 28th rises at 10:32.
        {&murmansk16, "24", "0", "10", 93.133078, 93.092110, "12:25 AM", "", "", ""},
        {&murmansk16, "24", "0", "40", 212.544552, 210.303720, "12:25 AM", "Monday", "0:37:30"},
        {&vorkuta00, "28", "0", "0", 0, 0, "10:32 AM", "", "", ""},
        {&vorkuta, "14", "22", "50", 82.005982, 81.908737, "", "", ""},
        // Clocks far ahead of the Sun: Apatity in zone 5 E rises at 03:43 on
        // 18 Jul 1990 and sets after 02:00 on the 19th; Udachny in zone 2 E
        // sets at 09:53 on 3 Nov 1990; Murmansk in zone 12 E has the night of
        // 2 Nov's day on the afternoon of the 3rd.
        {&apatity, "18", "12", "0", 170.357878, 164.401971, "03:43 AM", "Wednesday", "20:42:30"},  // by day
        {&udachny, "3", "10", "30", 128.610044, 124.130753, "02:34 AM", "Saturday", "19:50:0"},
        {&murmansk12, "3", "13", "0", 146.471287, 143.163098, "06:15 PM", "Friday", "47:5:0"},
    };
    state().gDbConnection = std::make_shared<Database>(std::string(JD_BINARY_DIR) + "/bin/DBTessel.db");
    for (const Case& c : cases) {
        Birth b = *c.place;
        b.day = c.day;
        b.hour = c.hour;
        b.minute = c.minute;
        setBirth(b);
        FnCalcBodyPositions(30);
        const std::string at = b.day + " " + b.month + " " + b.hour + ":" + b.minute;
        const BodyPositions& p = state().positions;
        EXPECT_EQ(p.gGulikaMaandiKnown, c.gulika != 0) << at;
        EXPECT_NEAR(p.gGulikaLongitude, c.gulika, 1e-6) << at;
        EXPECT_NEAR(p.gMaandiLongitude, c.maandi, 1e-6) << at;
        if (!c.sunrise) continue;
        FnFillPanchangaText();
        const UserDetailsContents& u = resultWindows().frm_UserDetails;
        EXPECT_EQ(u.txtSunRise.caption(), c.sunrise) << at;
        EXPECT_EQ(u.txtVedic.caption(), c.vedic) << at;
        EXPECT_EQ(u.txtIshtaGhati.caption(), c.ishta) << at;
        if (c.solar) {
            EXPECT_EQ(u.txtSolarDate.caption(), c.solar) << at;
        }
        if (c.lunar) {
            EXPECT_EQ(u.txtSLunarDate.caption(), c.lunar) << at;
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
    setBirth(tornio);
    EXPECT_NEAR(ascendantAt(DateTime::of(2049, 6, 14, 0, 19, 0)), 253.461418, 1e-6);
    EXPECT_NEAR(ascendantAt(DateTime::of(2049, 6, 14, 0, 18, 0)), 253.012081, 1e-6);
}

TEST_F(BodyPositionsTest, UnreadableBirthTextIsReportedAndChangesNothing) {
    FnCalcBodyPositions(30);
    const double lagna = state().positions.gLagnaLongitude;
    state().birth.gBirthMonth = "Jux";
    FnCalcBodyPositions(30);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Type mismatch13");
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(state().positions.gLagnaLongitude, lagna);
    state().birth.gBirthMonth = "Jul";
    state().birth.gBirthDay = "31";
    state().birth.gBirthMonth = "Jun";  // 31 June
    FnCalcBodyPositions(30);
    EXPECT_EQ(boxes.shown().size(), 2u);
}

}  // namespace
}  // namespace jd

#include "calendar/almanac.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/moonphase.h"
#include "calendar/gregorian.h"
#include "calendar/julian.h"

namespace velmora {
namespace {

double Day(int y, int m, int d) { return DayNumberOfDate(y, m, d); }
double At(int y, int m, int d, int hour, int minute) {
  return DateToJulianDay(int16_t(y), int16_t(m), int16_t(d), hour + minute / 60.0);
}
// A sexagenary index from its stem and branch names' positions, e.g. Pillar(0, 4) = 甲辰.
int Pillar(int stem, int branch) { return SexagenaryOf(stem, branch); }

enum Stem { 甲, 乙, 丙, 丁, 戊, 己, 庚, 辛, 壬, 癸 };
enum Branch { 子, 丑, 寅, 卯, 辰, 巳, 午, 未, 申, 酉, 戌, 亥 };

TEST(Sexagenary, StemAndBranchGiveTheCycleIndex) {
  EXPECT_EQ(Pillar(甲, 子), 0);
  EXPECT_EQ(Pillar(癸, 亥), 59);
  EXPECT_EQ(Pillar(甲, 辰), 40);
  EXPECT_EQ(Pillar(丙, 寅), 2);
  for (int n = 0; n < 60; ++n) EXPECT_EQ(SexagenaryOf(n % 10, n % 12), n);
}

// 2024 began its 甲辰 year at 立春, 4 February 16:27 UTC+8 (published); its
// 正月初一, 10 February, is a 甲辰 day.
TEST(FourPillars, YearAndMonthChangeAtTheMinuteOfLichun) {
  SolarTermTable terms;
  const double lichun = terms.Terms(2024)[2];
  const CivilDateTime t = CivilDateTimeOf(lichun);
  ASSERT_EQ(t.day, 4);
  ASSERT_EQ(t.hour, 16);
  ASSERT_NEAR(t.minute + t.second / 60.0, 27.0, 1.0);
  const double minuteBefore = std::floor(lichun * 1440.0) / 1440.0, minuteAfter = minuteBefore + 2.0 / 1440.0;
  // 癸卯 year, 乙丑 month (戊癸 years: 甲寅 ... 乙丑), then 甲辰 year, 丙寅 month.
  EXPECT_EQ(YearPillarAt(terms, minuteBefore), Pillar(癸, 卯));
  EXPECT_EQ(MonthPillarAt(terms, minuteBefore), Pillar(乙, 丑));
  EXPECT_EQ(YearPillarAt(terms, minuteAfter), Pillar(甲, 辰));
  EXPECT_EQ(MonthPillarAt(terms, minuteAfter), Pillar(丙, 寅));
  // On the day itself both pillars are given with the instant.
  const std::vector<PillarChange> changes = PillarChangesOn(terms, Day(2024, 2, 4));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].term, 2);
  EXPECT_EQ(changes[0].instant, lichun);
  EXPECT_EQ(changes[0].yearBefore, Pillar(癸, 卯));
  EXPECT_EQ(changes[0].yearAfter, Pillar(甲, 辰));
  EXPECT_EQ(changes[0].monthBefore, Pillar(乙, 丑));
  EXPECT_EQ(changes[0].monthAfter, Pillar(丙, 寅));
  EXPECT_TRUE(PillarChangesOn(terms, Day(2024, 2, 5)).empty());
  EXPECT_EQ(DayPillarAt(At(2024, 2, 10, 12, 0), ZiHourSchool::kSplit), Pillar(甲, 辰));
}

TEST(FourPillars, MonthStemsFollowWuHuDunThroughTheYear) {
  // The twelve months of a 甲辰 year (甲己 years begin with 丙寅) and the 子
  // and 丑 months that close it in the next January; the 节 of 2024 and
  // 小寒 of 2025 lie on these days.
  SolarTermTable terms;
  struct Case { int y, m, d; int stem, branch; } cases[] = {
      {2024, 3, 10, 丁, 卯}, {2024, 4, 10, 戊, 辰}, {2024, 5, 10, 己, 巳}, {2024, 6, 10, 庚, 午},
      {2024, 7, 10, 辛, 未}, {2024, 8, 10, 壬, 申}, {2024, 9, 10, 癸, 酉}, {2024, 10, 10, 甲, 戌},
      {2024, 11, 10, 乙, 亥}, {2024, 12, 10, 丙, 子}, {2025, 1, 3, 丙, 子}, {2025, 1, 10, 丁, 丑},
      {2025, 2, 10, 戊, 寅},  // 乙巳 year: 乙庚 begin with 戊寅
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonthPillarAt(terms, At(c.y, c.m, c.d, 12, 0)), Pillar(c.stem, c.branch)) << c.y << "-" << c.m << "-" << c.d;
}

TEST(FourPillars, HourPillarAroundTheZiHourInBothSchools) {
  // 10 February 2024 is a 甲辰 day, the 11th an 乙巳 day. 甲 days begin with
  // 甲子 (五鼠遁), 乙 days with 丙子.
  struct Case {
    int d, hour, minute;
    int hourStem, hourBranch;
    int splitDay, at23Day;  // day pillar (sexagenary) in each school
  } cases[] = {
      {10, 0, 59, 甲, 子, Pillar(甲, 辰), Pillar(甲, 辰)},
      {10, 1, 0, 乙, 丑, Pillar(甲, 辰), Pillar(甲, 辰)},
      {10, 22, 59, 乙, 亥, Pillar(甲, 辰), Pillar(甲, 辰)},
      {10, 23, 0, 丙, 子, Pillar(甲, 辰), Pillar(乙, 巳)},
      {10, 23, 59, 丙, 子, Pillar(甲, 辰), Pillar(乙, 巳)},
      {11, 0, 0, 丙, 子, Pillar(乙, 巳), Pillar(乙, 巳)},
  };
  SolarTermTable terms;
  for (const Case& c : cases) {
    const double t = At(2024, 2, c.d, c.hour, c.minute);
    EXPECT_EQ(HourPillarAt(t), Pillar(c.hourStem, c.hourBranch)) << c.d << " " << c.hour << ":" << c.minute;
    EXPECT_EQ(DayPillarAt(t, ZiHourSchool::kSplit), c.splitDay) << c.hour << ":" << c.minute;
    EXPECT_EQ(DayPillarAt(t, ZiHourSchool::kDayAt23), c.at23Day) << c.hour << ":" << c.minute;
    const FourPillars p = FourPillarsAt(terms, t, t, ZiHourSchool::kDayAt23);
    EXPECT_EQ(p.day, c.at23Day);
    EXPECT_EQ(p.hour, Pillar(c.hourStem, c.hourBranch));
  }
  // The twelve double hours of a 戊 day begin with 壬子 (戊癸 -> 壬子).
  const double wu = Day(2024, 2, 4);  // 戊戌
  for (int b = 0; b < 12; ++b) EXPECT_EQ(HourPillarOfDay(wu, b), Pillar((壬 + b) % 10, b));
}

TEST(ApparentSolarTime, LongitudeAndEquationOfTimeMoveTheHour) {
  struct Case {
    int y, m, d, hour, minute;
    double longitude;
    double meridian, longitudeMinutes, equationMinutes;  // equation of time: published, to 0.1 min
  } cases[] = {
      // Early November, the equation of time near its maximum, Beijing (116.4 E).
      {2024, 11, 3, 12, 0, 116.4, 120.0, -14.4, 16.4},
      // Mid-February, near its minimum, Urumqi (87.6 E).
      {2024, 2, 12, 11, 30, 87.6, 120.0, -129.6, -14.2},
      // Before 1928 the meridian of the calendar's mean time, 116°25' E.
      {1900, 11, 3, 12, 0, 120.0, 116.0 + 25.0 / 60.0, 14.3333, 16.4},
  };
  for (const Case& c : cases) {
    const double civil = At(c.y, c.m, c.d, c.hour, c.minute);
    const ApparentSolarTime a = ApparentSolarTimeAt(civil, c.longitude);
    EXPECT_DOUBLE_EQ(a.meridian, c.meridian);
    EXPECT_NEAR(a.longitudeMinutes, c.longitudeMinutes, 0.001);
    EXPECT_NEAR(a.equationMinutes, c.equationMinutes, 0.1) << c.y;
    EXPECT_NEAR((a.instant - civil) * 1440.0, a.longitudeMinutes + a.equationMinutes, 1e-6);
  }
  // Urumqi at 11:30 on 12 February: apparent 09:06, the 巳 hour, not 午.
  const ApparentSolarTime urumqi = ApparentSolarTimeAt(At(2024, 2, 12, 11, 30), 87.6);
  EXPECT_EQ(HourPillarAt(urumqi.instant) % 12, 巳);
  EXPECT_EQ(HourPillarAt(At(2024, 2, 12, 11, 30)) % 12, 午);
}

// 三伏: published dates (2015, 2023, 2024, 2025), and the years in which 夏至 (2021, 2023) or
// 立秋 (2012, 2014) is itself a 庚 day and so counts as the first.
TEST(SanFu, PublishedYearsAndTermDaysThatAreGengDays) {
  struct Case {
    int year;
    int chuM, chuD, zhongM, zhongD, moM, moD;
  } cases[] = {
      {2015, 7, 13, 7, 23, 8, 12}, {2023, 7, 11, 7, 21, 8, 10}, {2024, 7, 15, 7, 25, 8, 14},
      {2025, 7, 20, 7, 30, 8, 9},  {2021, 7, 11, 7, 21, 8, 10}, {2012, 7, 18, 7, 28, 8, 7},
      {2014, 7, 18, 7, 28, 8, 7},
  };
  SolarTermTable terms;
  for (const Case& c : cases) {
    const FuDays f = FuDaysOfYear(terms, c.year);
    EXPECT_EQ(f.chuFu, Day(c.year, c.chuM, c.chuD)) << c.year;
    EXPECT_EQ(f.zhongFu, Day(c.year, c.zhongM, c.zhongD)) << c.year;
    EXPECT_EQ(f.moFu, Day(c.year, c.moM, c.moD)) << c.year;
    EXPECT_EQ(f.end, f.moFu + 10) << c.year;
  }
  // The term days of those years are 庚 days indeed.
  for (int year : {2021, 2023}) EXPECT_EQ(SexagenaryIndexOfDay(terms.Day(year, 11)) % 10, 庚) << year;
  for (int year : {2012, 2014}) EXPECT_EQ(SexagenaryIndexOfDay(terms.Day(year, 14)) % 10, 庚) << year;
  // 2024: 40 days, 中伏 of 20; 2025: 30 days.
  EXPECT_EQ(FuDaysOfYear(terms, 2024).end - FuDaysOfYear(terms, 2024).chuFu, 40);
  EXPECT_EQ(FuDaysOfYear(terms, 2025).end - FuDaysOfYear(terms, 2025).chuFu, 30);
  // Counts of days: 中伏 第7天 in 2024 is 31 July; 中伏 lasts to 13 August there.
  struct CountCase { int m, d; SeasonalCount kind; int period, day; } counts[] = {
      {7, 14, SeasonalCount::kNone, 0, 0}, {7, 15, SeasonalCount::kFu, 0, 1}, {7, 31, SeasonalCount::kFu, 1, 7},
      {8, 13, SeasonalCount::kFu, 1, 20}, {8, 14, SeasonalCount::kFu, 2, 1},  {8, 23, SeasonalCount::kFu, 2, 10},
      {8, 24, SeasonalCount::kNone, 0, 0},
  };
  for (const CountCase& c : counts) {
    const DayCount n = FuCountOn(terms, Day(2024, c.m, c.d));
    EXPECT_EQ(n.kind, c.kind) << c.m << "-" << c.d;
    EXPECT_EQ(n.period, c.period) << c.m << "-" << c.d;
    EXPECT_EQ(n.day, c.day) << c.m << "-" << c.d;
  }
}

TEST(ShuJiu, CountsAcrossTheNewYearFromTheDayOfTheSolstice) {
  // 冬至 2024 fell on 21 December: 一九 第1天; 出九 on 12 March 2025.
  SolarTermTable terms;
  ASSERT_EQ(terms.Day(2024, 23), Day(2024, 12, 21));
  struct Case { int y, m, d; SeasonalCount kind; int period, day; } cases[] = {
      {2024, 12, 20, SeasonalCount::kNone, 0, 0}, {2024, 12, 21, SeasonalCount::kJiu, 1, 1},
      {2024, 12, 29, SeasonalCount::kJiu, 1, 9},  {2024, 12, 30, SeasonalCount::kJiu, 2, 1},
      {2025, 1, 1, SeasonalCount::kJiu, 2, 3},    {2025, 1, 9, SeasonalCount::kJiu, 3, 2},
      {2025, 3, 11, SeasonalCount::kJiu, 9, 9},   {2025, 3, 12, SeasonalCount::kNone, 0, 0},
  };
  for (const Case& c : cases) {
    const DayCount n = JiuCountOn(terms, Day(c.y, c.m, c.d));
    EXPECT_EQ(n.kind, c.kind) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(n.period, c.period) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(n.day, c.day) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Meiyu, FirstBingAndFirstWeiDayCountingFromTheTermDayItself) {
  SolarTermTable terms;
  int matchedStart = 0, matchedEnd = 0;
  for (int year = 1900; year <= 2100; ++year) {
    const MeiyuDays m = MeiyuDaysOfYear(terms, year);
    const double mangzhong = terms.Day(year, 10), xiaoshu = terms.Day(year, 12);
    // The first 丙 day at or after 芒种's day, the first 未 day at or after 小暑's.
    EXPECT_GE(m.start, mangzhong);
    EXPECT_LT(m.start, mangzhong + 10);
    EXPECT_EQ(SexagenaryIndexOfDay(m.start) % 10, 丙);
    for (double d = mangzhong; d < m.start; ++d) EXPECT_NE(SexagenaryIndexOfDay(d) % 10, 丙);
    EXPECT_GE(m.end, xiaoshu);
    EXPECT_LT(m.end, xiaoshu + 12);
    EXPECT_EQ(SexagenaryIndexOfDay(m.end) % 12, 未);
    for (double d = xiaoshu; d < m.end; ++d) EXPECT_NE(SexagenaryIndexOfDay(d) % 12, 未);
    matchedStart += m.start == mangzhong;
    matchedEnd += m.end == xiaoshu;
  }
  // Years in which the term's own day is the day sought occur (about one in 10 and one in 12).
  EXPECT_GT(matchedStart, 10);
  EXPECT_GT(matchedEnd, 8);
}

TEST(Pentads, NumberedFromLichunAndInForceBetweenTheirInstants) {
  EXPECT_EQ(PentadOfTerm(2, 0), 0);    // 立春 初候 东风解冻
  EXPECT_EQ(PentadOfTerm(1, 2), 71);   // 大寒 三候 水泽腹坚
  EXPECT_EQ(PentadOfTerm(23, 1), 64);  // 冬至 二候 麋角解
  SolarTermTable terms;
  const std::vector<Pentad> p = PentadsOfTerm(terms, 2024, 23);  // 冬至 2024
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].instant, terms.Terms(2024)[23]);
  // 冬至's third pentad begins in the next year; PentadAt finds it from 2025's days.
  EXPECT_EQ(CivilDateTimeOf(p[2].instant).year, 2024);
  EXPECT_EQ(PentadAt(terms, p[1].instant).number, 64);
  EXPECT_EQ(PentadAt(terms, p[1].instant - 1e-5).number, 63);
  EXPECT_EQ(PentadAt(terms, At(2025, 1, 3, 12, 0)).number, 65);
  EXPECT_EQ(PentadAt(terms, At(2025, 1, 6, 12, 0)).term, 0);  // 小寒, after 5 January 2025 10:33
}

TEST(AlmanacOfYear, HoldsEveryItemOfTheYearInDateOrder) {
  const CalendarSpan span = ComputeSpan(2024, 2024);
  SolarTermTable terms(span);
  const std::vector<AlmanacItem> items = AlmanacOfYear(span, 2024, terms);
  int count[10] = {};
  for (size_t i = 0; i < items.size(); ++i) {
    ++count[static_cast<int>(items[i].kind)];
    EXPECT_GE(items[i].day, Day(2024, 1, 1));
    EXPECT_LE(items[i].day, Day(2024, 12, 31));
    if (items[i].HasInstant()) {
      EXPECT_EQ(DayNumberOf(items[i].instant), items[i].day);
    }
    if (i > 0) {
      EXPECT_LE(items[i - 1].day, items[i].day);
    }
  }
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kSolarTerm)], 24);
  // 72 pentads, and 冬至 2023's third (1 January) as well as 冬至 2024's (31 December).
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kPentad)], 73);
  // Twelve or thirteen of each phase.
  EXPECT_GE(count[static_cast<int>(AlmanacKind::kMoonPhase)], 48);
  EXPECT_LE(count[static_cast<int>(AlmanacKind::kMoonPhase)], 50);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kFu)], 3);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kFuEnd)], 1);
  // 三九 .. 九九 of the 2023 solstice (22 December), 一九 and 二九 of 2024's (21 and 30 December).
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kJiu)], 9);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kJiuEnd)], 1);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kMeiyuStart)], 1);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kMeiyuEnd)], 1);
  EXPECT_EQ(count[static_cast<int>(AlmanacKind::kFestival)], static_cast<int>(FestivalsOf(span, 2024).size()));
  // A term comes before its own first pentad at the same instant.
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i].kind == AlmanacKind::kPentad && items[i].index % 3 == 0) {
      EXPECT_EQ(items[i - 1].kind, AlmanacKind::kSolarTerm);
      EXPECT_EQ(items[i - 1].instant, items[i].instant);
    }
}

}  // namespace
}  // namespace velmora

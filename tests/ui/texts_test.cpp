#include "ui/texts.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <iconv.h>

#include <cerrno>
#endif

namespace velmora {
namespace {

TEST(ChineseNumber, AllStyles) {
  struct Case {
    int n, style;
    const char* text;
  };
  const Case cases[] = {
      // Digit by digit, as years are written: zero is ○, nothing for n <= 0.
      {2004, kDigitByDigit, "二○○四"}, {1645, kDigitByDigit, "一六四五"},
      {9999, kDigitByDigit, "九九九九"}, {10, kDigitByDigit, "一○"},
      {7, kDigitByDigit, "七"}, {0, kDigitByDigit, ""}, {-2004, kDigitByDigit, ""},
      // Numerals 1..12, as Gregorian months are written.
      {1, kNumeral, "一"}, {10, kNumeral, "十"}, {11, kNumeral, "十一"},
      {12, kNumeral, "十二"}, {0, kNumeral, ""}, {13, kNumeral, ""}, {-1, kNumeral, ""},
      // Lunar month names: 正 for the first month, 士 for the eleventh, 腊 for
      // the twelfth and for anything out of range.
      {1, kLunarMonthName, "正"}, {2, kLunarMonthName, "二"}, {9, kLunarMonthName, "九"},
      {10, kLunarMonthName, "十"}, {11, kLunarMonthName, "士"}, {12, kLunarMonthName, "腊"},
      {0, kLunarMonthName, "腊"}, {13, kLunarMonthName, "腊"},
      // A style that does not exist.
      {5, 3, ""}, {5, -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChineseNumber(c.n, c.style), c.text) << "n " << c.n << " style " << c.style;
}

TEST(SplitMonthNumber, WholePartAndLeapMark) {
  struct Case {
    double v;
    int n;
    const char* leap;
  };
  const Case cases[] = {{1.0, 1, ""},    {4.0, 4, ""},    {12.0, 12, ""},
                        {4.5, 4, "闰"},  {11.5, 11, "闰"}, {12.5, 12, "闰"}};
  for (const Case& c : cases) {
    int n = -1;
    EXPECT_EQ(SplitMonthNumber(c.v, n), c.leap) << c.v;
    EXPECT_EQ(n, c.n) << c.v;
  }
}

TEST(LunarMonthName, OrdinaryAndLeapMonths) {
  EXPECT_EQ(LunarMonthName(1.0), "正月");
  EXPECT_EQ(LunarMonthName(6.5), "闰六月");
  EXPECT_EQ(LunarMonthName(11.0), "士月");
  EXPECT_EQ(LunarMonthName(12.0), "腊月");
}

// 1984 and 1 October 1949 are 甲子 (0), 1645 is 乙酉 (21), 1 January 2000 a 戊午
// day (54); the cycle ends with 癸亥 and starts again.
TEST(SexagenaryName, StemAndBranchOfTheCycle) {
  EXPECT_EQ(SexagenaryName(0), "甲子");
  EXPECT_EQ(SexagenaryName(21), "乙酉");
  EXPECT_EQ(SexagenaryName(54), "戊午");
  EXPECT_EQ(SexagenaryName(59), "癸亥");
  EXPECT_EQ(SexagenaryName(60), "甲子");
  EXPECT_EQ(SexagenaryName(-1), "癸亥");
}

TEST(LunarDayName, EveryDayOfALunarMonth) {
  const char* const names[30] = {
      "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
      "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
      "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  for (int d = 1; d <= 30; ++d) EXPECT_EQ(LunarDayName(d), names[d - 1]) << d;
  // No lunar month has these days; the blanks keep a caption as wide as usual.
  for (int d : {0, -1, 31, 1000}) EXPECT_EQ(LunarDayName(d), "    ") << d;
}

#ifndef _WIN32
// Converts text between two encodings with glibc's iconv. Returns false when
// a character has no code in the target encoding.
bool Convert(const char* to, const char* from, const std::string& text, std::string& converted) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = text;
  std::string out(in.size() * 3 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  size_t srcLeft = in.size(), dstLeft = out.size();
  const size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1) || srcLeft != 0) return false;
  out.resize(out.size() - dstLeft);
  converted = out;
  return true;
}

bool ToGbk(const std::string& utf8, std::string& gbk) { return Convert("GBK", "UTF-8", utf8, gbk); }
bool FromGbk(const std::string& gbk, std::string& utf8) { return Convert("UTF-8", "GBK", gbk, utf8); }

TEST(ProgramTexts, EveryTextHasAGbkCode) {
  // The converter itself rejects a character outside GBK.
  std::string gbk;
  ASSERT_FALSE(ToGbk("星期\xF0\x9F\x98\x80", gbk));

  const std::vector<std::string> texts = ProgramTexts();
  ASSERT_GE(texts.size(), 24u + 10 + 12 + 13 + 12 + 7);
  for (const std::string& text : texts) {
    ASSERT_TRUE(ToGbk(text, gbk)) << text;
    std::string back;
    ASSERT_TRUE(FromGbk(gbk, back)) << text;
    EXPECT_EQ(back, text);
  }
}
#endif

}  // namespace
}  // namespace velmora

// Line folding and text escaping of the iCalendar export. The export as a
// whole is read by a real iCalendar parser in ics_check.py.
#include "cli/icalendar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

// The physical lines of folded text, without their CRLF; fails on a bare LF or CR.
std::vector<std::string> PhysicalLines(const std::string& folded) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(folded.substr(start, end - start));
  EXPECT_EQ(start, folded.size()) << "text after the last CRLF";
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  return lines;
}

std::string Unfold(const std::vector<std::string>& lines) {
  std::string line = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i][0], ' ');
    line += lines[i].substr(1);
  }
  return line;
}

TEST(IcsFoldLine, SeventyFiveOctetsAtMostAndNeverInsideACharacter) {
  const std::string exact(75, 'a');
  EXPECT_EQ(IcsFoldLine(exact), exact + "\r\n");
  EXPECT_EQ(IcsFoldLine(exact + "b"), exact + "\r\n b\r\n");

  std::string chinese = "DESCRIPTION:";
  for (int i = 0; i < 60; ++i) chinese += "农历";  // three octets each
  for (const std::string& line : {std::string(300, 'x'), chinese, "SUMMARY:" + std::string(74, 'y') + "中秋"}) {
    const std::vector<std::string> lines = PhysicalLines(IcsFoldLine(line));
    for (const std::string& physical : lines) {
      EXPECT_LE(physical.size(), 75u);
      // A continuation starts after the blank with the first byte of a character.
      if (&physical != &lines.front()) {
        EXPECT_NE(static_cast<unsigned char>(physical[1]) & 0xC0, 0x80);
      }
    }
    EXPECT_EQ(Unfold(lines), line);
  }
}

TEST(IcsEscapeText, TheFourCharactersOfRfc5545) {
  EXPECT_EQ(IcsEscapeText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  EXPECT_EQ(IcsEscapeText("乙巳年 (蛇) 八月十五"), "乙巳年 (蛇) 八月十五");
}

TEST(WriteIcs, SameSpanSameBytesAndOneUidPerEvent) {
  std::ostringstream first, second;
  WriteIcs(ComputeSpan(2025, 2025), first);
  WriteIcs(ComputeSpan(2025, 2025), second);
  EXPECT_EQ(first.str(), second.str());
  // 24 terms (清明 and 冬至 carry their festival), 12 first days of lunar
  // months, 9 more festivals.
  const std::string text = first.str();
  size_t events = 0;
  for (size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos; at = text.find("BEGIN:VEVENT", at + 1))
    ++events;
  EXPECT_EQ(events, 24u + 12 + 9);
  EXPECT_NE(text.find("UID:lunar-2025-month-06L@velmora\r\nDTSTAMP:20250101T000000Z\r\n"
                      "DTSTART;VALUE=DATE:20250725\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace velmora

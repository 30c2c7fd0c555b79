#include "cli/pageview.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <vector>

#include "calendar/julian.h"

namespace velmora {
namespace {

// A strict JSON reader (RFC 8259) for checking the output: it rejects raw
// control characters in strings, bad escapes, invalid UTF-8 and trailing text.
struct Json {
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::vector<std::pair<std::string, Json>> object;

  const Json* Member(const std::string& name) const {
    for (const auto& [key, value] : object)
      if (key == name) return &value;
    return nullptr;
  }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}

  bool Read(Json& out) {
    pos_ = 0;
    if (!Value(out)) return false;
    Space();
    return pos_ == s_.size();
  }

 private:
  void Space() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  bool Literal(const char* word) {
    const std::string w(word);
    if (s_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }
  static void PutUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool Hex4(uint32_t& v) {
    if (pos_ + 4 > s_.size()) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
      else return false;
    }
    return true;
  }
  bool String(std::string& out) {
    if (pos_ >= s_.size() || s_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < s_.size()) {
      const unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++pos_ >= s_.size()) return false;
        const char e = s_[pos_++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            uint32_t cp;
            if (!Hex4(cp)) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              uint32_t low;
              if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              return false;
            }
            PutUtf8(out, cp);
            break;
          }
          default: return false;
        }
        continue;
      }
      // A raw UTF-8 sequence: check its form.
      size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
      if (length == 0 || pos_ + length > s_.size()) return false;
      uint32_t cp = length == 1 ? c : length == 2 ? (c & 0x1Fu) : length == 3 ? (c & 0x0Fu) : (c & 0x07u);
      for (size_t k = 1; k < length; ++k) {
        const unsigned char b = static_cast<unsigned char>(s_[pos_ + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3Fu);
      }
      const uint32_t min[] = {0, 0, 0x80, 0x800, 0x10000};
      if (cp < min[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
      out.append(s_, pos_, length);
      pos_ += length;
    }
    return false;
  }
  bool Number(double& out) {
    const size_t start = pos_;
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
    if (s_[pos_] == '0') ++pos_;
    else while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
      while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (pos_ >= s_.size() || !isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
      while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    std::istringstream in(s_.substr(start, pos_ - start));
    return static_cast<bool>(in >> out);
  }
  bool Value(Json& out) {
    Space();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '{') {
      out.kind = Json::kObject;
      ++pos_;
      Space();
      if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
      for (;;) {
        Space();
        std::string key;
        Json value;
        if (!String(key)) return false;
        Space();
        if (!Literal(":") || !Value(value)) return false;
        out.object.emplace_back(key, value);
        Space();
        if (Literal("}")) return true;
        if (!Literal(",")) return false;
      }
    }
    if (c == '[') {
      out.kind = Json::kArray;
      ++pos_;
      Space();
      if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
      for (;;) {
        Json value;
        if (!Value(value)) return false;
        out.array.push_back(value);
        Space();
        if (Literal("]")) return true;
        if (!Literal(",")) return false;
      }
    }
    if (c == '"') return out.kind = Json::kString, String(out.string);
    if (Literal("true")) return out.kind = Json::kBool, out.boolean = true, true;
    if (Literal("false")) return out.kind = Json::kBool, out.boolean = false, true;
    if (Literal("null")) return out.kind = Json::kNull, true;
    return out.kind = Json::kNumber, Number(out.number);
  }

  const std::string& s_;
  size_t pos_ = 0;
};

// A page as ComposeMonthPage makes it: January 2005 begins on a Saturday, so
// day 1 is on btnDay06 and buttons 37..41 are hidden.
MonthPage SamplePage() {
  LunarYearData data;
  data.termDays.assign(24, 0.0);
  data.termDays[0] = DateToJulianDay(2005, 1, 5, 12.0);
  data.termDays[1] = DateToJulianDay(2005, 1, 20, 12.0);
  data.prevNewMoonDay = DateToJulianDay(2004, 12, 12, 12.0);
  data.newMoonDays = {DateToJulianDay(2005, 1, 10, 12.0), DateToJulianDay(2005, 2, 9, 12.0)};
  data.monthNumbers = {12, 1};
  return ComposeMonthPage(2005, 1, data);
}

std::string StripAnsi(const std::string& text) {
  std::string out;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] == '\x1b' && pos + 1 < text.size() && text[pos + 1] == '[') {
      pos += 2;
      while (pos < text.size() && !(text[pos] >= 0x40 && text[pos] <= 0x7E)) ++pos;
      continue;
    }
    out += text[pos];
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DisplayWidth, ColumnsOfTexts) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"abc", 3},
      {"星期日", 6},
      {" 5 [十二]", 9},
      {"15 [闰四]", 9},
      {" 1 [    ]", 9},
      {"公元二○○五年一月   [甲申年十二月]", 35},
      {"作者：", 6},                         // fullwidth colon
      {"\x1b[31m星期日\x1b[0m", 6},          // colour codes take no column
      {"a\tb", 2},                          // nor do control characters
      {"\xff" "a", 2},                      // a stray byte counts as one
      {"\xe6\x98", 2},                      // so do the bytes of a cut sequence
  };
  for (const auto& [text, width] : cases) EXPECT_EQ(DisplayWidth(text), width) << text;
}

TEST(PageText, AlignedGridThatFitsATerminal) {
  const MonthPage page = SamplePage();
  const std::string text = PageText(page, false);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\x1b'), std::string::npos);

  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 8u);  // heading, week header, six rows
  const int width = DisplayWidth(lines[0]);
  EXPECT_LE(width, 80);
  for (const std::string& line : lines) EXPECT_EQ(DisplayWidth(line), width) << line;
  EXPECT_NE(lines[0].find(page.heading), std::string::npos);

  // Column c of every row starts at the same display column: 10 columns per
  // cell (a 9-column caption and a blank).
  const std::vector<std::string> names = {"星期日", "星期一", "星期二", "星期三",
                                          "星期四", "星期五", "星期六"};
  size_t previous = 0;
  for (int c = 0; c < 7; ++c) {
    const size_t at = lines[1].find(names[static_cast<size_t>(c)], previous);
    ASSERT_NE(at, std::string::npos) << names[static_cast<size_t>(c)];
    const int column = DisplayWidth(lines[1].substr(0, at));
    EXPECT_GE(column, 10 * c);
    EXPECT_LT(column + 6, 10 * (c + 1));
    previous = at;
  }
  for (int row = 0; row < 6; ++row) {
    const std::string& line = lines[2 + static_cast<size_t>(row)];
    size_t from = 0;
    for (int c = 0; c < 7; ++c) {
      const DayCell& cell = page.cells[static_cast<size_t>(row * 7 + c)];
      if (!cell.visible) continue;
      const size_t at = line.find(cell.caption, from);
      ASSERT_NE(at, std::string::npos) << cell.caption;
      EXPECT_EQ(DisplayWidth(line.substr(0, at)), 10 * c) << cell.caption;
      from = at + cell.caption.size();
    }
  }
  // Hidden cells are blanks: the first row holds only 1 January (Saturday),
  // the last only 30 and 31 January.
  EXPECT_EQ(lines[2].substr(0, 60), std::string(60, ' '));
  const std::string last = "31 [廿二]";
  const size_t at = lines[7].find(last);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(lines[7].find_first_not_of(' ', at + last.size()), std::string::npos);
}

TEST(PageText, ColourOnlyWhenAsked) {
  const MonthPage page = SamplePage();
  const std::string plain = PageText(page, false);
  const std::string coloured = PageText(page, true);
  EXPECT_EQ(plain.find('\x1b'), std::string::npos);
  // The colours change nothing else, so the alignment holds in colour.
  EXPECT_EQ(StripAnsi(coloured), plain);
  // Sunday red, Saturday green, the other days blue.
  const std::vector<std::string> lines = Lines(coloured);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(lines[1].find("\x1b[31m  星期日"), std::string::npos);
  EXPECT_NE(lines[1].find("\x1b[34m  星期三"), std::string::npos);
  EXPECT_NE(lines[1].find("\x1b[32m  星期六"), std::string::npos);
  EXPECT_NE(lines[2].find("\x1b[32m 1 [廿一]"), std::string::npos);  // 1 January 2005, a Saturday
  EXPECT_NE(lines[3].find("\x1b[31m 2 [廿二]"), std::string::npos);  // Sunday
  EXPECT_NE(lines[3].find("\x1b[34m 3 [廿三]"), std::string::npos);
}

TEST(PageJson, ValidJsonWithEveryButton) {
  const MonthPage page = SamplePage();
  const std::string json = PageJson(page);
  ASSERT_FALSE(json.empty());
  EXPECT_NE(json.back(), '\n');
  Json root;
  ASSERT_TRUE(JsonReader(json).Read(root)) << json;
  ASSERT_EQ(root.kind, Json::kObject);
  const Json* heading = root.Member("heading");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->string, "公元二○○五年一月   [甲申年十二月]");
  const Json* cells = root.Member("cells");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->kind, Json::kArray);
  ASSERT_EQ(cells->array.size(), 42u);
  for (size_t n = 0; n < 42; ++n) {
    const Json& cell = cells->array[n];
    ASSERT_EQ(cell.kind, Json::kObject);
    ASSERT_NE(cell.Member("button"), nullptr);
    ASSERT_NE(cell.Member("visible"), nullptr);
    ASSERT_NE(cell.Member("caption"), nullptr);
    EXPECT_EQ(cell.Member("button")->number, static_cast<double>(n));
    EXPECT_EQ(cell.Member("visible")->kind, Json::kBool);
    EXPECT_EQ(cell.Member("visible")->boolean, page.cells[n].visible) << n;
    EXPECT_EQ(cell.Member("caption")->string, page.cells[n].caption) << n;
  }
  EXPECT_EQ(cells->array[6].Member("caption")->string, " 1 [廿一]");
  EXPECT_FALSE(cells->array[37].Member("visible")->boolean);
}

TEST(PageJson, EscapesEveryCharacterJsonForbids) {
  MonthPage page;
  page.heading = "q\"b\\s/n\nt\tc\x01\x1f d\x7f 年";
  page.cells[0] = {true, "\r\b\f"};
  page.cells[1] = {true, "bad \xff\xfe cut \xe5\xb9"};
  const std::string json = PageJson(page);
  Json root;
  ASSERT_TRUE(JsonReader(json).Read(root)) << json;
  EXPECT_EQ(root.Member("heading")->string, page.heading);
  EXPECT_EQ(root.Member("cells")->array[0].Member("caption")->string, "\r\b\f");
  // Bytes that are not UTF-8 cannot be carried by JSON: each becomes U+FFFD.
  EXPECT_EQ(root.Member("cells")->array[1].Member("caption")->string,
            "bad \xEF\xBF\xBD\xEF\xBF\xBD cut \xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velmora

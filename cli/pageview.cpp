#include "cli/pageview.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ui/texts.h"

namespace velmora {

namespace {

// Decodes the UTF-8 sequence at text[pos]. Returns its length in bytes and
// sets cp, or returns 0 when the bytes there are not a valid sequence
// (stray continuation byte, truncated, overlong, surrogate, beyond U+10FFFF).
size_t DecodeUtf8(const std::string& text, size_t pos, uint32_t& cp) {
  const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(pos);
  size_t length;
  uint32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1Fu, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0Fu, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char b = byte(pos + k);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

bool IsWide(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||   // Hangul Jamo initials
         cp == 0x25CB ||                     // ○, the Chinese zero of the year numerals
         (cp >= 0x2E80 && cp <= 0x303E) ||   // CJK radicals, symbols and punctuation
         (cp >= 0x3041 && cp <= 0x33FF) ||   // kana, bopomofo, CJK compatibility
         (cp >= 0x3400 && cp <= 0x4DBF) ||   // CJK extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||   // CJK unified ideographs
         (cp >= 0xA000 && cp <= 0xA4CF) ||   // Yi
         (cp >= 0xAC00 && cp <= 0xD7A3) ||   // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||   // CJK compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||   // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||   // fullwidth forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||   // fullwidth signs
         (cp >= 0x20000 && cp <= 0x3FFFD);   // CJK extensions B and later
}

const char* const kRed = "\x1b[31m";
const char* const kGreen = "\x1b[32m";
const char* const kBlue = "\x1b[34m";
const char* const kReverse = "\x1b[7m";
const char* const kReset = "\x1b[0m";

const char* ColumnColour(int column) {
  return column == 0 ? kRed : column == 6 ? kGreen : kBlue;
}

std::string Paint(const std::string& text, const char* colour, bool enabled) {
  return enabled ? colour + text + kReset : text;
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (size_t pos = 0; pos < text.size();) {
    uint32_t cp = 0;
    const size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0) {
      out += "\\ufffd";
      ++pos;
      continue;
    }
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (cp < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(cp));
          out += escape;
        } else {
          out.append(text, pos, length);
        }
    }
    pos += length;
  }
  out += '"';
}

}  // namespace

std::string Pad(const std::string& text, int width, int left) {
  const int free = std::max(0, width - DisplayWidth(text));
  left = std::min(left, free);
  return std::string(static_cast<size_t>(left), ' ') + text +
         std::string(static_cast<size_t>(free - left), ' ');
}

int DisplayWidth(const std::string& utf8) {
  int width = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    if (utf8[pos] == '\x1b' && pos + 1 < utf8.size() && utf8[pos + 1] == '[') {
      // ANSI control sequence: parameters and intermediates up to a final byte.
      pos += 2;
      while (pos < utf8.size() && !(utf8[pos] >= 0x40 && utf8[pos] <= 0x7E)) ++pos;
      if (pos < utf8.size()) ++pos;
      continue;
    }
    uint32_t cp = 0;
    const size_t length = DecodeUtf8(utf8, pos, cp);
    if (length == 0) {
      ++width;
      ++pos;
      continue;
    }
    if (cp >= 0x20 && cp != 0x7F) width += IsWide(cp) ? 2 : 1;
    pos += length;
  }
  return width;
}

std::string PageText(const MonthPage& page, bool colour, int marked) {
  // Every cell is as wide as the widest caption (9 columns: " 5 [十二]"),
  // cells are one blank apart, and every line is as wide as the widest line.
  int cellWidth = 0;
  for (const char* name : WeekdayNames) cellWidth = std::max(cellWidth, DisplayWidth(name));
  for (const DayCell& cell : page.cells)
    if (cell.visible) cellWidth = std::max(cellWidth, DisplayWidth(cell.caption));
  const int lineWidth = std::max(7 * cellWidth + 6, DisplayWidth(page.heading));

  std::string text;
  const int headingWidth = DisplayWidth(page.heading);
  text += Paint(Pad(page.heading, lineWidth, (lineWidth - headingWidth) / 2), kBlue, colour);
  text += '\n';

  const auto appendRow = [&](auto cellText) {
    std::string line;
    for (int column = 0; column < 7; ++column) {
      if (column > 0) line += ' ';
      line += cellText(column);
    }
    text += Pad(line, lineWidth, 0);
    text += '\n';
  };
  appendRow([&](int column) {
    const std::string name = WeekdayNames[static_cast<size_t>(column)];
    const int left = (cellWidth - DisplayWidth(name) + 1) / 2;
    return Paint(Pad(name, cellWidth, left), ColumnColour(column), colour);
  });
  for (int row = 0; row < 6; ++row) {
    appendRow([&](int column) {
      const int button = row * 7 + column;
      const DayCell& cell = page.cells[static_cast<size_t>(button)];
      if (!cell.visible) return std::string(static_cast<size_t>(cellWidth), ' ');
      const std::string text = Pad(cell.caption, cellWidth, 0);
      if (button == marked) return std::string(kReverse) + (colour ? ColumnColour(column) : "") + text + kReset;
      return Paint(text, ColumnColour(column), colour);
    });
  }
  return text;
}

std::string PageJson(const MonthPage& page) {
  std::string json = "{\"heading\":";
  AppendJsonString(json, page.heading);
  json += ",\"cells\":[";
  for (size_t n = 0; n < page.cells.size(); ++n) {
    const DayCell& cell = page.cells[n];
    if (n > 0) json += ',';
    json += "{\"button\":" + std::to_string(n) + ",\"visible\":";
    json += cell.visible ? "true" : "false";
    json += ",\"caption\":";
    AppendJsonString(json, cell.caption);
    json += '}';
  }
  json += "]}";
  return json;
}

}  // namespace velmora

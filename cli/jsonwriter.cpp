#include "cli/jsonwriter.h"

#include <cstdint>
#include <cstdio>

#include "cli/utf8.h"

namespace velmora {

std::string JsonString(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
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
  return out;
}

std::string JsonNumber(double value, int decimals) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (length >= 0 && static_cast<size_t>(length) < sizeof text) return text;
  // Beyond 1e60 or with many decimals: as many bytes as it takes.
  std::string long_text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(&long_text[0], long_text.size(), "%.*f", decimals, value);
  long_text.pop_back();
  return long_text;
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  text_ += '{';
  filled_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  filled_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Separate();
  text_ += '[';
  filled_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  filled_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(const std::string& name) {
  Separate();
  text_ += JsonString(name);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(const std::string& text) { return Raw(JsonString(text)); }

JsonWriter& JsonWriter::Value(bool value) { return Raw(value ? "true" : "false"); }

JsonWriter& JsonWriter::Raw(const std::string& token) {
  Separate();
  text_ += token;
  return *this;
}

// A comma before every member of an object or array but its first; none
// between a key and its value.
void JsonWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) text_ += ',';
  filled_.back() = true;
}

}  // namespace velmora

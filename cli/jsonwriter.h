// The one JSON writer of velmora-cal: every JSON line the program prints is
// built with it, so that strings are escaped and numbers formatted in one
// place and the machine output keeps its bytes.
//
//   JsonWriter json;
//   json.BeginObject()
//       .Field("year", 2020)
//       .Field("name", "冬至")
//       .Field("deltaTSeconds", 72.68, 1)      // a fixed number of decimals: 72.7
//       .Key("days").BeginArray().Value(1).Value(2).EndArray()
//       .EndObject();
//   out << json.Text() << '\n';                 // {"year":2020,"name":"冬至",...}
//
// The writer puts the commas and the colons; keys come out in the order they
// are given. Output is compact (no blanks) and UTF-8, as the input text is.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace velmora {

// JsonString: text as a JSON string, quotes included. Quote, backslash and
// the control characters U+0000..U+001F are escaped (\" \\ \b \f \n \r \t,
// the rest as \u00XX); every other character, non-BMP ones included, is
// written as its UTF-8 bytes. A byte that is not part of valid UTF-8 becomes
// \ufffd, so that the output is always valid JSON.
std::string JsonString(const std::string& text);

// JsonNumber: value with a fixed number of decimals, as printf's %.*f writes
// it (round to nearest on the exact binary value; -0.0 keeps its sign).
std::string JsonNumber(double value, int decimals);

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();

  // The name of the next member of the object being written.
  JsonWriter& Key(const std::string& name);

  // Values: in an array, the next element; in an object, the value of the last Key.
  JsonWriter& Value(const std::string& text);
  JsonWriter& Value(const char* text) { return Value(std::string(text)); }
  JsonWriter& Value(bool value);
  template <typename Integer, typename = std::enable_if_t<std::is_integral<Integer>::value>>
  JsonWriter& Value(Integer value) {
    return Raw(std::to_string(value));
  }
  JsonWriter& Value(double value, int decimals) { return Raw(JsonNumber(value, decimals)); }
  // A double needs its decimals: Value(x, 0), Value(x, 1).
  JsonWriter& Value(double value) = delete;

  // Key and value in one call.
  template <typename... Args>
  JsonWriter& Field(const std::string& name, const Args&... value) {
    Key(name);
    return Value(value...);
  }

  // What has been written so far: one complete value once every Begin has its End.
  const std::string& Text() const { return text_; }

 private:
  JsonWriter& Raw(const std::string& token);
  void Separate();

  std::string text_;
  // For each open object or array: whether it has a member yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace velmora

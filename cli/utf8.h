// UTF-8 decoding shared by the terminal's text widths and its JSON writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// DecodeUtf8: decodes the UTF-8 sequence at text[pos] (pos < text.size()).
//   returned: its length in bytes, with cp set to its code point; or 0 when
//   the bytes there are not a valid sequence (stray continuation byte,
//   truncated, overlong, surrogate, beyond U+10FFFF).
size_t DecodeUtf8(const std::string& text, size_t pos, uint32_t& cp);

}  // namespace velmora

#include "app/showrequest.h"

namespace velmora {

namespace {

constexpr char kShow[] = "show";

// The token is the compositor's opaque string, handed on unchanged; one word
// of visible ASCII and not too long is all a line of this protocol takes.
bool IsToken(const std::string& s) {
  if (s.empty() || s.size() > kMaxActivationToken) return false;
  for (char c : s)
    if (c <= ' ' || c > '~') return false;
  return true;
}

}  // namespace

std::string ShowRequest(const std::string& activationToken) {
  if (!IsToken(activationToken)) return std::string(kShow) + "\n";
  return std::string(kShow) + " " + activationToken + "\n";
}

std::optional<std::string> ParseShowRequest(const std::string& line) {
  if (line.empty() || line.back() != '\n') return std::nullopt;
  const std::string body = line.substr(0, line.size() - 1);
  if (body == kShow) return std::string();
  const std::string prefix = std::string(kShow) + " ";
  if (body.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::string token = body.substr(prefix.size());
  if (!IsToken(token)) return std::nullopt;
  return token;
}

}  // namespace velmora

// The one-line request that a second start of velmora sends to the running
// copy over its local socket, and the answer. Plain strings, so that the
// start-up code of any front end can use them.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// The running copy's answer once its window is shown.
inline constexpr char kShownAnswer[] = "shown\n";

// "show\n", or "show TOKEN\n" with the activation token that the desktop gave
// this start (XDG_ACTIVATION_TOKEN): under Wayland the running copy needs it
// to bring its window to the front. A token that is not one word of visible
// ASCII of at most kMaxActivationToken characters is left out.
std::string ShowRequest(const std::string& activationToken);

// The activation token of a show request ("" when it carries none), or no
// value when the line is not a show request.
std::optional<std::string> ParseShowRequest(const std::string& line);

inline constexpr std::size_t kMaxActivationToken = 512;

}  // namespace velmora

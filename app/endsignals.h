// The end signals of the Linux program (SIGTERM at a shutdown or the
// session's end, SIGHUP, SIGINT from Ctrl+C): turned into a call on the
// message loop's thread. A signal handler may only write: it writes a byte to
// a socket pair that the loop watches.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace velmora::app {

class EndSignals {
 public:
  // Installs the handlers; onEnd runs in the message loop after a signal.
  explicit EndSignals(std::function<void()> onEnd);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  std::function<void()> onEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace velmora::app

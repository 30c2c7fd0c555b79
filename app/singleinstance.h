// One copy of the Linux program per user. The first copy holds a lock for
// its whole life and listens on a local socket beside it; a second start
// finds the lock held, asks the holder through the socket to show itself,
// and ends with 0. It never becomes a copy while the holder lives, however
// long the holder takes to answer (stopped, in a debugger, on a loaded
// machine). A lock left by a copy that died is free again (the system
// releases it with the process), and the next start takes it over.
#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

namespace velmora::app {

class SingleInstance {
 public:
  // dir: the runtime directory (FindRuntimeDir), private to the user.
  explicit SingleInstance(const QString& dir);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Start {
    First,   // this is the copy: the lock is held, the socket listens
    Second,  // another copy runs and was asked to show itself
    Failed,  // the lock or the socket could not be had: error() says why
  };
  // Takes the lock, or asks the copy that holds it. A holder that does not
  // answer within the wait keeps the request in its socket's queue and shows
  // itself when it runs again: the second start still ends.
  Start Begin(int waitMs = 5000);

  // The first copy: called when a second start asks it to show itself.
  void OnShowRequest(std::function<void()> handler) { onShow_ = std::move(handler); }

  const QString& Error() const { return error_; }
  QString SocketName() const { return dir_ + "/velmora.socket"; }
  QString LockName() const { return dir_ + "/velmora.lock"; }

 private:
  bool TryLock();
  bool Listen();
  void Accept();

  QString dir_;
  int lockFd_ = -1;
  QLocalServer server_;
  std::function<void()> onShow_;
  QString error_;
};

}  // namespace velmora::app

#include "app/singleinstance.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora::app {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShowAnswer[] = "shown\n";

}  // namespace

SingleInstance::SingleInstance(const QString& dir) : dir_(dir) {}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lockFd_ >= 0) close(lockFd_);  // releases the lock
}

// flock: held until the descriptor closes, which the system does when the
// process ends in any way, so a copy that crashed leaves no lock behind.
bool SingleInstance::TryLock() {
  if (lockFd_ < 0) {
    lockFd_ = open(LockName().toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0) {
      error_ = LockName() + ": " + QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) error_ = LockName() + ": " + QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

SingleInstance::Start SingleInstance::Begin(int waitMs) {
  QElapsedTimer waited;
  waited.start();
  QLocalSocket socket;
  bool asked = false;
  for (;;) {
    if (TryLock()) return Listen() ? Start::First : Start::Failed;
    if (!error_.isEmpty()) return Start::Failed;
    // A live copy holds the lock. Ask it once; wait for its answer, or for
    // its end (then the lock is free and this start becomes the copy).
    if (!asked) {
      socket.connectToServer(SocketName());
      if (socket.waitForConnected(250)) {
        socket.write(kShowRequest);
        socket.flush();
        asked = true;
      } else {
        socket.abort();  // not listening yet: the holder is still starting
      }
    }
    if (asked) {
      if (socket.canReadLine() || socket.waitForReadyRead(250)) {
        if (socket.canReadLine() && socket.readLine() == kShowAnswer) return Start::Second;
      }
      if (socket.state() != QLocalSocket::ConnectedState) asked = false;  // it went away
    } else {
      QThread::msleep(100);
    }
    if (waited.elapsed() >= waitMs) return Start::Second;
  }
}

// The socket of a copy that died is taken over; only the lock's holder gets
// here, so no living copy's socket is removed.
bool SingleInstance::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(SocketName());
  if (!server_.listen(SocketName())) {
    error_ = "cannot listen on " + SocketName() + ": " + server_.errorString();
    return false;
  }
  QObject::connect(&server_, &QLocalServer::newConnection, [this] { Accept(); });
  return true;
}

void SingleInstance::Accept() {
  while (QLocalSocket* peer = server_.nextPendingConnection()) {
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    const auto read = [this, peer] {
      if (!peer->canReadLine()) return;
      if (peer->readLine() == kShowRequest) {
        if (onShow_) onShow_();
        peer->write(kShowAnswer);
      }
      peer->disconnectFromServer();
    };
    QObject::connect(peer, &QLocalSocket::readyRead, peer, read);
    // A request that came while this copy was stopped is already there.
    read();
  }
}

}  // namespace velmora::app

// velmora: the program entry on Linux (Qt 6). One copy runs per user: a
// second start asks the running copy, through a local socket in the user's
// runtime directory, to show its window (handing on the desktop's activation
// token, see showrequest.h), and ends with 0.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QUrl>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "app/showrequest.h"
#include "forms/qt/qt.h"
#include "ui/about.h"
#include "ui/main.h"
#include "ui/texts.h"

using velmora::frmAbout;
using velmora::frmMain;

namespace {

// The user's runtime directory (XDG_RUNTIME_DIR, private to the user by the
// basedir specification), or a private directory of our own in /tmp.
QString RuntimeDir() {
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && QDir(xdg).exists()) return xdg;
  const QString own = QDir::tempPath() + "/velmora-" + QString::number(getuid());
  QDir().mkpath(own);
  QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return own;
}

// The activation token the desktop gave this start, if any (Wayland desktops
// set XDG_ACTIVATION_TOKEN in a launched program's environment).
std::string ActivationTokenOfThisStart() { return qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString(); }

// Asks a running copy to show itself; true when it answered.
bool AskRunningCopy(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(1000)) return false;
  socket.write(QByteArray::fromStdString(velmora::ShowRequest(ActivationTokenOfThisStart())));
  if (!socket.waitForBytesWritten(1000)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(3000)) return false;
  return socket.readLine() == velmora::kShownAnswer;
}

// The end signals (the session's end, a shutdown, Ctrl+C) written to a pipe
// that the message loop watches: a signal handler may only write.
int g_signalPipe[2] = {-1, -1};
void OnEndSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &c, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("velmora");
  QApplication::setDesktopFileName("velmora");

  // 1. Another copy of this user runs: it shows its window; this one ends.
  //    The lock makes the look-up and the listening one step, so that two
  //    starts at once cannot both become the first copy.
  const QString dir = RuntimeDir();
  const QString name = dir + "/velmora.socket";
  QLockFile lock(dir + "/velmora.lock");
  lock.lock();
  if (AskRunningCopy(name)) return 0;

  // 2. The first copy: the socket (one left by a copy that crashed is taken
  //    over), reachable by this user only.
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(name);
  if (!server.listen(name)) {
    std::fprintf(stderr, "velmora: cannot listen on %s: %s\n", qPrintable(name), qPrintable(server.errorString()));
    return 1;
  }
  lock.unlock();

  std::unique_ptr<forms::TApplication> app;
  try {
    app = std::make_unique<forms::TApplication>(forms::qt::MakePlatform());
    app->SetTitle(velmora::kAppTitle);
    velmora::TfrmAbout::ShellOpen = [](const velmora::TfrmAbout&, const char*, const std::string& file, int) {
      QDesktopServices::openUrl(QUrl(QString::fromStdString(file)));
    };
    frmMain = app->CreateForm<velmora::TfrmMain>();
    frmAbout = app->CreateForm<velmora::TfrmAbout>();
  } catch (const forms::Exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  }

  QObject::connect(&server, &QLocalServer::newConnection, [&server] {
    while (QLocalSocket* peer = server.nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
        if (!peer->canReadLine()) return;
        const QByteArray line = peer->readLine(velmora::kMaxActivationToken + 16);
        if (const auto token = velmora::ParseShowRequest(line.toStdString())) {
          forms::qt::ShowApplication(*token);
          peer->write(velmora::kShownAnswer);
        }
        peer->disconnectFromServer();
      });
    }
  });

  // 3. The session's end: the icon leaves the notification area and the
  //    program ends with 0.
  std::unique_ptr<QSocketNotifier> endSignals;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) == 0) {
    endSignals = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(endSignals.get(), &QSocketNotifier::activated, [] {
      char c;
      [[maybe_unused]] const ssize_t n = read(g_signalPipe[0], &c, 1);
      forms::qt::EndSession();
    });
    struct sigaction action{};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
  }

  app->Run();
  app.reset();
  frmMain = nullptr;
  frmAbout = nullptr;
  return 0;
}

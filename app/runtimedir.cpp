#include "app/runtimedir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmora::app {

RuntimeDir FindRuntimeDir(const char* xdgRuntimeDir, const std::string& tempDir, uid_t uid) {
  struct stat st {};
  if (xdgRuntimeDir && *xdgRuntimeDir && stat(xdgRuntimeDir, &st) == 0 && S_ISDIR(st.st_mode))
    return {xdgRuntimeDir, ""};

  const std::string own = tempDir + "/velmora-" + std::to_string(uid);
  if (mkdir(own.c_str(), 0700) == 0) {
    // Made now: the mode exactly 0700, whatever the umask took away.
    chmod(own.c_str(), 0700);
  } else if (errno != EEXIST) {
    return {"", own + ": cannot create the directory: " + std::strerror(errno)};
  }
  // lstat: a link planted in its place is not followed.
  if (lstat(own.c_str(), &st) != 0) return {"", own + ": " + std::strerror(errno)};
  if (!S_ISDIR(st.st_mode)) return {"", own + ": not a directory"};
  if (st.st_uid != uid)
    return {"", own + ": owned by user " + std::to_string(st.st_uid) + ", not by this user (" +
                    std::to_string(uid) + ")"};
  if ((st.st_mode & 07777) != 0700) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return {"", own + ": mode " + mode + ", not 0700"};
  }
  return {own, ""};
}

}  // namespace velmora::app

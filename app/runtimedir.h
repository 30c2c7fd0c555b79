// The directory of the Linux program's lock and socket: the user's runtime
// directory, or a private directory of its own in the system's temporary
// directory.
#pragma once

#include <sys/types.h>

#include <string>

namespace velmora::app {

struct RuntimeDir {
  std::string path;   // the directory to use, when error is empty
  std::string error;  // one line naming the directory and what is wrong with it
};

// xdgRuntimeDir: the value of XDG_RUNTIME_DIR (null or empty when unset),
// which the XDG base-directory rules make private to the user; used as it is
// when it names a directory. Otherwise tempDir/velmora-UID, created with mode
// 0700, and used only if it is a directory (not a link), owned by uid, with
// mode 0700: in a shared temporary directory another user could have made it
// first, to hold the lock or the socket of this user's program.
RuntimeDir FindRuntimeDir(const char* xdgRuntimeDir, const std::string& tempDir, uid_t uid);

}  // namespace velmora::app

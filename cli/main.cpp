// velmora-cal: reads the local clock and the terminal, then runs the command.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>

#ifdef _WIN32
#include <io.h>
#define VELMORA_ISATTY _isatty
#else
#include <unistd.h>
#define VELMORA_ISATTY isatty
#endif

#include "cli/velmoracal.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  velmora::CliEnvironment env;
  const std::time_t now = std::time(nullptr);
  if (const std::tm* local = std::localtime(&now)) {
    env.currentYear = local->tm_year + 1900;
    env.currentMonth = local->tm_mon + 1;
    env.currentDay = local->tm_mday;
  }
  const char* noColour = std::getenv("NO_COLOR");
  env.terminal = VELMORA_ISATTY(1) != 0;
  env.colour = env.terminal && !(noColour && *noColour);
  env.threads = std::max(1u, std::thread::hardware_concurrency());
  const std::vector<std::string> args(argv + 1, argv + argc);
  return velmora::RunVelmoraCal(args, std::cout, std::cerr, env);
}

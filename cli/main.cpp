// velmora-cal: reads the local clock and the terminal, then runs the command.
//
// On Windows the standard handles are either a console or a file or pipe:
// - A console shows text in its code page (437, 936, ...), not in UTF-8, so
//   text for a console is converted to UTF-16 and written with WriteConsoleW.
//   Colours are virtual-terminal sequences, used only where SetConsoleMode
//   accepts ENABLE_VIRTUAL_TERMINAL_PROCESSING; on an older console every
//   escape sequence is taken out before the text is written.
// - A file or a pipe gets the same bytes as on Linux: UTF-8, and binary mode,
//   so that the C runtime turns no "\n" into "\r\n" (the iCalendar export
//   writes its own CRLF).
// - The arguments are read as UTF-16 (wmain, linked with -municode) and
//   converted to UTF-8, as the code page's narrow argv cannot hold every
//   character. The C runtime splits the command line, so no shell32.dll (and
//   with it user32.dll) is loaded: that costs a console program its start-up.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "cli/velmoracal.h"

#ifdef _WIN32
namespace {

std::string ToUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return std::string();
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], size, nullptr, nullptr);
  utf8.resize(static_cast<size_t>(size) - 1);
  return utf8;
}

// Text without its CSI escape sequences (ESC '[', parameter and intermediate
// bytes, one final byte from 0x40 to 0x7E), for a console that would show them.
std::string WithoutEscapes(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\x1b') {
      plain += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '[') {
      i += 2;
      while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7E)) ++i;
    }
  }
  return plain;
}

// A stream buffer that writes UTF-8 text to a console as UTF-16. It hands
// whole lines to the console, so that neither a UTF-8 sequence nor an escape
// sequence is split between two writes.
class ConsoleBuffer : public std::streambuf {
 public:
  ConsoleBuffer(HANDLE console, bool escapes) : console_(console), escapes_(escapes) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  ~ConsoleBuffer() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    Collect();
    if (!WriteLines(false)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  int sync() override {
    Collect();
    return WriteLines(true) ? 0 : -1;
  }

 private:
  void Collect() {
    pending_.append(pbase(), static_cast<size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  // Writes the complete lines held (everything when all is set, or when a
  // line grows beyond any reasonable length).
  bool WriteLines(bool all) {
    size_t end = pending_.size();
    if (!all && end < (1u << 16)) {
      const size_t newline = pending_.rfind('\n');
      if (newline == std::string::npos) return true;
      end = newline + 1;
    }
    if (end == 0) return true;
    const std::string text = escapes_ ? pending_.substr(0, end) : WithoutEscapes(pending_.substr(0, end));
    pending_.erase(0, end);
    if (text.empty()) return true;
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return false;
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    // Older consoles take at most about 64 KB in one call: write in parts.
    for (size_t done = 0; done < wide.size();) {
      const DWORD part = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 8192));
      DWORD written = 0;
      if (!WriteConsoleW(console_, wide.data() + done, part, &written, nullptr) || written == 0) return false;
      done += written;
    }
    return true;
  }

  HANDLE console_;
  bool escapes_;
  char buffer_[4096];
  std::string pending_;
};

// One standard handle: a console (written through ConsoleBuffer, its mode
// restored at the end) or a file or pipe (binary mode).
class StandardOutput {
 public:
  StandardOutput(DWORD which, FILE* file) : handle_(GetStdHandle(which)) {
    console_ = handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr && GetConsoleMode(handle_, &mode_);
    if (console_) {
      escapes_ = SetConsoleMode(handle_, mode_ | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
      buffer_.reset(new ConsoleBuffer(handle_, escapes_));
    } else {
      // A program started without this handle has no descriptor to change.
      const int descriptor = _fileno(file);
      if (descriptor >= 0) _setmode(descriptor, _O_BINARY);
    }
  }
  ~StandardOutput() {
    buffer_.reset();
    if (escapes_) SetConsoleMode(handle_, mode_);
  }
  bool console() const { return console_; }
  bool escapes() const { return escapes_; }
  // The stream buffer to use: the console's, or the given one of the C++ library.
  std::streambuf* buffer(std::streambuf* library) { return console_ ? buffer_.get() : library; }

 private:
  HANDLE handle_;
  DWORD mode_ = 0;
  bool console_ = false;
  bool escapes_ = false;
  std::unique_ptr<ConsoleBuffer> buffer_;
};

}  // namespace
#endif

namespace {

// Runs the command with the clock, the terminal and the environment.
int Run(const std::vector<std::string>& args) {
  std::ios::sync_with_stdio(false);
  velmora::CliEnvironment env;
  const std::time_t now = std::time(nullptr);
  if (const std::tm* local = std::localtime(&now)) {
    env.currentYear = local->tm_year + 1900;
    env.currentMonth = local->tm_mon + 1;
    env.currentDay = local->tm_mday;
  }
  const char* noColour = std::getenv("NO_COLOR");
  env.threads = std::max(1u, std::thread::hardware_concurrency());
#ifdef _WIN32
  StandardOutput stdOut(STD_OUTPUT_HANDLE, stdout);
  StandardOutput stdErr(STD_ERROR_HANDLE, stderr);
  env.terminal = stdOut.console();
  env.colour = env.terminal && stdOut.escapes() && !(noColour && *noColour);
  std::ostream out(stdOut.buffer(std::cout.rdbuf()));
  std::ostream err(stdErr.buffer(std::cerr.rdbuf()));
  const int status = velmora::RunVelmoraCal(args, out, err, env);
  out.flush();
  err.flush();
  return status;
#else
  env.terminal = isatty(1) != 0;
  env.colour = env.terminal && !(noColour && *noColour);
  return velmora::RunVelmoraCal(args, std::cout, std::cerr, env);
#endif
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(ToUtf8(argv[i]));
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif

// The commands of velmora-cal, in one table that the parser (velmoracal.cpp)
// reads: it makes one option of each command, dispatches to its function,
// and writes --help from the table's rows.
//
// To add a command: write its function in commands.cpp (check the operands,
// then call a view that writes the output) and add a row to kCommands there.
// To add an option such as --json: a row in kOptions, its name in the
// `options` of each command that takes it, and input.Has("--opt") or
// input.Value("--opt") in those commands. The manual page velmora-cal(1) and
// the bash completion list the commands and options as well; tests check
// that --help, the manual page and the completion agree.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cli/velmoracal.h"

namespace velmora {

struct Command;

// What a command is given: its operands (the values after its option, then
// the arguments no option took, each in the order given), the options that
// were given, and the program's surroundings.
struct CommandInput {
  const Command* command = nullptr;
  std::vector<std::string> operands;
  std::map<std::string, std::string> options;  // name -> value ("" for a flag)
  CliEnvironment env;

  bool Has(const std::string& option) const { return options.count(option) != 0; }
  std::string Value(const std::string& option) const {
    const auto found = options.find(option);
    return found == options.end() ? std::string() : found->second;
  }
};

// Bad usage: printed as one line "velmora-cal: MESSAGE", exit code 2.
struct UsageError {
  std::string message;
};

struct Command {
  const char* option;   // "--data"; "" for the month pages, the command that has no option
  const char* usage;    // its line in the usage synopsis, after "velmora-cal "
  const char* takes;    // its operands in a message: "--data takes <takes> (see --help)"
  const char* options;  // the options it takes, blank-separated: "--json", or ""
  const char* help;     // its rows in --help: "  SYNOPSIS  description\n", under 80 columns
  void (*run)(const CommandInput& input, std::ostream& out);
};

struct Option {
  const char* name;   // "--json"
  const char* alias;  // a short name ("-h"), or nullptr
  const char* value;  // the name of its value ("N"), or nullptr for a flag
  const char* help;   // its rows in --help, as for a command
};

// The tables, in the order --help lists them.
const std::vector<Command>& Commands();
const std::vector<Option>& Options();

// ExpectOperands: throws the usage error of input's command unless it has
// from `least` to `most` operands.
void ExpectOperands(const CommandInput& input, size_t least, size_t most);

// UsageText: what --help prints.
std::string UsageText();

}  // namespace velmora

// The parser of velmora-cal: reads the arguments with CLI11, picks the command
// of the table (cli/commands.h) and runs it. It composes no output itself.
#include "cli/velmoracal.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/commands.h"
#include "version.h"

namespace velmora {
namespace {

constexpr const char* kVersion = "velmora-cal " VELMORA_VERSION;

// What the arguments ask for: --help, --version, or a command with its input.
struct Request {
  bool help = false;
  bool version = false;
  CommandInput input;
};

// Reads the arguments into a Request; throws UsageError.
//
// Every command is an option that takes any number of values, so that its
// operands may follow it or stand anywhere else: "--accuracy 2021 --json",
// "--json --accuracy 2021" and "--accuracy --json 2021" are one request. The
// operands are the option's values, then the arguments that no option took.
// "--opt=value" is "--opt value", and after "--" every argument is an operand.
Request Parse(const std::vector<std::string>& args) {
  CLI::App app("", "velmora-cal");
  app.set_help_flag();  // --help is ours, from the table
  app.allow_extras();   // an unknown option is reported below, by name

  const std::vector<Command>& commands = Commands();
  std::vector<std::vector<std::string>> values(commands.size());
  std::vector<CLI::Option*> commandOptions(commands.size(), nullptr);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (*commands[i].option == '\0') continue;
    commandOptions[i] = app.add_option(commands[i].option, values[i])
                            ->expected(0, CLI::detail::expected_max_vector_size);
  }
  const std::vector<Option>& options = Options();
  std::vector<std::string> optionValues(options.size());
  std::vector<CLI::Option*> optionOptions(options.size(), nullptr);
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string names = options[i].alias ? std::string(options[i].alias) + "," + options[i].name
                                               : std::string(options[i].name);
    if (options[i].value)
      optionOptions[i] = app.add_option(names, optionValues[i]);
    else
      optionOptions[i] = app.add_flag(names)->disable_flag_override();
  }
  std::vector<std::string> operands;
  app.add_option("operands", operands);

  // "--" ends the options: what follows it is operands, added after the rest.
  // (Split here: CLI11 would take a "--" after an option's values as the end
  // of those values only.)
  const auto mark = std::find(args.begin(), args.end(), "--");
  const std::vector<std::string> beforeMark(args.begin(), mark);
  const std::vector<std::string> afterMark(mark == args.end() ? mark : mark + 1, args.end());

  // A flag with a value ("--json=yes") would be taken as true or false.
  for (const std::string& arg : beforeMark) {
    for (const Option& option : options)
      if (!option.value && arg.rfind(std::string(option.name) + "=", 0) == 0)
        throw UsageError{std::string(option.name) + " takes no value: '" + arg + "' (see --help)"};
  }

  std::vector<std::string> reversed(beforeMark.rbegin(), beforeMark.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    throw UsageError{std::string(e.what()) + " (see --help)"};
  }
  const std::vector<std::string> unknown = app.remaining();
  if (!unknown.empty()) throw UsageError{"unknown option '" + unknown.front() + "' (see --help)"};
  operands.insert(operands.end(), afterMark.begin(), afterMark.end());

  Request request;
  CommandInput& input = request.input;
  for (size_t i = 0; i < options.size(); ++i)
    if (optionOptions[i]->count() > 0) input.options[options[i].name] = optionValues[i];
  request.help = input.Has("--help");
  request.version = input.Has("--version");
  if (request.help || request.version) return request;

  // The command: the one whose option was given, or the month pages. A
  // command may take another command's option as one of its own options
  // (--anniversary ... --ics): that option's values are then its operands too.
  size_t chosen = 0;
  while (chosen < commands.size() && *commands[chosen].option != '\0') ++chosen;
  std::vector<size_t> given;
  for (size_t i = 0; i < commands.size(); ++i)
    if (commandOptions[i] && commandOptions[i]->count() > 0) given.push_back(i);
  const auto takes = [&commands](size_t command, size_t other) {
    return (std::string(" ") + commands[command].options + " ").find(std::string(" ") + commands[other].option + " ") !=
           std::string::npos;
  };
  if (!given.empty()) chosen = given.front();
  for (size_t i : given) {
    if (std::all_of(given.begin(), given.end(), [&](size_t j) { return j == i || takes(i, j); })) {
      chosen = i;
      break;
    }
  }
  for (size_t i : given) {
    if (i == chosen) continue;
    if (!takes(chosen, i))
      throw UsageError{std::string(commands[given[0]].option) + " and " + commands[given[1]].option +
                       " cannot be used together (see --help)"};
    input.options[commands[i].option] = "";
  }
  input.command = &commands[chosen];
  // The command's values first, then those of the options it took. An
  // option given without a value ("--day") leaves an empty one.
  std::vector<size_t> order = {chosen};
  for (size_t i : given)
    if (i != chosen) order.push_back(i);
  for (size_t i : order)
    for (const std::string& value : values[i])
      if (!value.empty()) input.operands.push_back(value);
  input.operands.insert(input.operands.end(), operands.begin(), operands.end());
  return request;
}

// An option that the command does not take, if any.
std::string OptionNotTaken(const CommandInput& input) {
  const std::string taken = std::string(" ") + input.command->options + " ";
  for (const auto& option : input.options)
    if (taken.find(" " + option.first + " ") == std::string::npos) return option.first;
  return std::string();
}

}  // namespace

int RunVelmoraCal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const CliEnvironment& env) {
  try {
    Request request = Parse(args);
    if (request.help) {
      out << UsageText();
      return 0;
    }
    if (request.version) {
      out << kVersion << '\n';
      return 0;
    }
    CommandInput& input = request.input;
    input.env = env;
    const std::string notTaken = OptionNotTaken(input);
    if (!notTaken.empty()) {
      const std::string command = *input.command->option ? input.command->option : "a month page";
      throw UsageError{notTaken + " does not go with " + command + " (see --help)"};
    }
    input.command->run(input, out);
  } catch (const UsageError& e) {
    err << "velmora-cal: " << e.message << '\n';
    return 2;
  }
  return 0;
}

}  // namespace velmora

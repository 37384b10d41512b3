// tolv-host: the headless host. Loads the plug-in, starts it as the host application would, and
// runs one command.
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "CommandLine.h"
#include "HostSession.h"
#include "Scenario.h"

namespace {

using host::CommandLine;

std::string ReadRequest(const CommandLine& line, size_t index) {
  if (line.arguments.size() <= index) return "";
  const std::string& argument = line.arguments[index];
  if (argument != "-") return argument;
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

const std::string& RequireName(const CommandLine& line) {
  if (line.arguments.empty()) throw std::invalid_argument(line.command + " needs a request name");
  return line.arguments[0];
}

void SetUpWorld(const CommandLine& line) {
  if (line.fixedClock) host::App().world.fixedClock = line.fixedClock;
  if (line.seed) host::App().world.seed = line.seed;
}

void StartSession(host::HostSession& session, const CommandLine& line) {
  SetUpWorld(line);
  for (const std::string& document : line.open) session.Open(document);
  const std::vector<std::string> plugins = line.plugins.empty() ? std::vector{host::DefaultPluginPath()} : line.plugins;
  for (const std::string& plugin : plugins) session.Load(plugin);
  for (AIErr code : session.Start()) {
    if (code != kNoErr) std::cerr << "tolv-host: a plug-in failed to start (code " << code << ")\n";
  }
}

int Call(const CommandLine& line) {
  const std::string& name = RequireName(line);
  host::HostSession session;
  StartSession(session, line);
  host::ScriptReply reply = session.Script(name, ReadRequest(line, 1));
  std::cout << reply.output << "\n";
  if (line.save) session.SaveCurrent(*line.save);
  return 0;
}

int Panel(const CommandLine& line) {
  const std::string& name = RequireName(line);
  host::HostSession session;
  StartSession(session, line);
  const std::string request = line.arguments.size() > 1 ? ReadRequest(line, 1) : "{}";
  for (const host::PanelEvent& event : session.Panel(name, &request, "com.zelvo.panel")) {
    std::cout << event.type << " " << event.extensionId.value_or("(none)") << " " << event.data.value_or("") << "\n";
  }
  if (line.save) session.SaveCurrent(*line.save);
  return 0;
}

int Run(const CommandLine& line) {
  if (line.arguments.size() != 1) throw std::invalid_argument("run needs one scenario file");
  SetUpWorld(line);
  host::ScenarioOptions options{line.plugins.empty() ? host::DefaultPluginPath() : line.plugins.front()};
  return host::RunScenario(line.arguments[0], options, std::cout) ? 0 : 1;
}

int Dispatch(const CommandLine& line) {
  if (line.command == "help") {
    std::cout << host::Usage();
    return 0;
  }
  if (line.command == "call") return Call(line);
  if (line.command == "panel") return Panel(line);
  if (line.command == "run") return Run(line);
  throw std::invalid_argument("unknown command \"" + line.command + "\"");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Dispatch(host::ParseCommandLine(argc, argv));
  } catch (const std::invalid_argument& error) {
    std::cerr << "tolv-host: " << error.what() << "\n" << host::Usage();
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "tolv-host: " << error.what() << "\n";
    return 1;
  }
}

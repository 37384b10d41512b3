// tolv-host: the headless host. Loads the plug-in, starts it as the host application would, and
// runs one command.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "HostSession.h"
#include "ReplyStatus.h"
#include "RequestCheck.h"
#include "RunFolder.h"
#include "Scenario.h"
#include "StandardOutput.h"
#include "io/InterruptCleanup.h"
#include "io/OutputFile.h"
#include "model/Counted.h"
#include "runtime/Application.h"

namespace {

using host::CommandLine;

std::string ReadRequest(const CommandLine& line, const std::string& fallback) {
  if (line.arguments.size() < 2) return fallback;
  const std::string& argument = line.arguments[1];
  if (argument != "-") return argument;
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// The folder that plays the cloud storage must be there: a misspelt one would look like a
// storage without documents.
std::string CloudFolder(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("--cloud " + folder + ": not a folder");
  return std::filesystem::absolute(folder).lexically_normal().string();
}

// The run's own temporary folder, which the plug-in is told as the system's.
std::string RunTemporaryFolder() {
  static const host::RunFolder folder;
  return folder.Path();
}

host::World WorldOf(const CommandLine& line) {
  host::World world;
  world.temporaryFolder = RunTemporaryFolder();
  world.fixedClock = line.fixedClock;
  world.seed = line.seed;
  world.homeFolder = line.home;
  world.presetsFolder = line.presets;
  world.computerName = line.computerName;
  world.userName = line.userName;
  if (line.cloud) world.cloudFolder = CloudFolder(*line.cloud);
  return world;
}

void SetUpWorld(const CommandLine& line) { host::App().world = WorldOf(line); }

void StartSession(host::HostSession& session, const CommandLine& line) {
  SetUpWorld(line);
  for (const std::string& document : line.open) session.Open(document);
  for (const std::string& library : line.swatchLibraries) host::OpenSwatchLibrary(library);
  const std::vector<std::string> plugins = line.plugins.empty() ? std::vector{host::DefaultPluginPath()} : line.plugins;
  for (const std::string& plugin : plugins) session.Load(plugin);
  for (AIErr code : session.Start()) {
    if (code != kNoErr) std::cerr << "tolv-host: a plug-in failed to start (code " << code << ")\n";
  }
}

// What the options ask for after a call or panel command. An output whose reader has gone fails
// alone: the others are written all the same, and then the first such failure is thrown.
void FinishCommand(host::HostSession& session, const CommandLine& line) {
  std::optional<host::io::ReaderGone> gone;
  const auto write = [&gone](const auto& output) {
    try {
      output();
    } catch (const host::io::ReaderGone& failure) {
      if (!gone) gone = failure;
    }
  };
  if (line.save) write([&] { session.SaveCurrent(*line.save); });
  if (line.render) write([&] { session.RenderCurrent(*line.render, line.renderResolution, line.renderArtboard); });
  if (line.actionLog) write([&] { host::HostSession::WriteActionLog(*line.actionLog); });
  if (gone) throw *gone;
}

// What tolv-host can tell of the request before it goes: an unknown name, keys it doesn't read.
void WarnAbout(const std::string& name, const std::string& request) {
  if (const std::string hint = host::NearestNamesHint(name); !hint.empty())
    std::cerr << "tolv-host: unknown request \"" << name << "\": " << hint << "\n";
  for (const std::string& warning : host::UnreadKeyWarnings(name, request))
    std::cerr << "tolv-host: " << warning << "\n";
}

int Call(const CommandLine& line) {
  host::HostSession session;
  StartSession(session, line);
  const std::string request = ReadRequest(line, "");
  WarnAbout(line.arguments[0], request);
  host::ScriptReply reply = session.Script(line.arguments[0], request);
  std::cout << reply.output << "\n";
  FinishCommand(session, line);
  return host::ReplyHoldsError(reply.output) ? host::kErrorReplyStatus : 0;
}

int Panel(const CommandLine& line) {
  host::HostSession session;
  StartSession(session, line);
  const std::string type = "com.zelvo.event." + line.arguments[0];
  // A panel gets no answer then; say why rather than print nothing.
  if (host::App().panel.ListenerCount(type) == 0) std::cerr << "tolv-host: no plug-in listens to " << type << "\n";
  const std::string request = ReadRequest(line, "{}");
  WarnAbout(line.arguments[0], request);
  for (const host::PanelEvent& event : session.Panel(line.arguments[0], &request, "com.zelvo.panel")) {
    std::cout << event.type << " " << event.extensionId.value_or("(none)") << " " << event.data.value_or("") << "\n";
  }
  FinishCommand(session, line);
  return 0;
}

// A scenario with a work folder runs inside it: the command line's files are named from where
// tolv-host was started.
std::string FromStartFolder(const std::string& path) { return std::filesystem::absolute(path).string(); }

std::vector<std::string> FromStartFolder(const std::vector<std::string>& paths) {
  std::vector<std::string> absolute;
  absolute.reserve(paths.size());
  for (const std::string& path : paths) absolute.push_back(FromStartFolder(path));
  return absolute;
}

int Run(const CommandLine& line) {
  host::ScenarioOptions options;
  options.defaultPlugin = FromStartFolder(line.plugins.empty() ? host::DefaultPluginPath() : line.plugins.front());
  options.open = FromStartFolder(line.open);
  options.swatchLibraries = FromStartFolder(line.swatchLibraries);
  if (line.save) options.save = FromStartFolder(*line.save);
  options.replies = line.replies;
  options.world = WorldOf(line);
  switch (host::RunScenario(line.arguments[0], options, std::cout)) {
    case host::ScenarioOutcome::Held: return 0;
    case host::ScenarioOutcome::ChecksFailed: return 1;
    case host::ScenarioOutcome::UnexpectedErrors: return host::kErrorReplyStatus;
  }
  return 1;
}

// The host's build, then each started copy's answer to the version request.
int Version(const CommandLine& line) {
  std::cout << "tolv-host built " << __DATE__ << " " << __TIME__ << " (" << TOLV_BUILD_TYPE << ")\n";
  host::HostSession session;
  StartSession(session, line);
  int started = 0;  // a script message names a copy by its place among the started ones
  for (const PluginObject* plugin : session.Copies()) {
    const nlohmann::json reply =
        plugin->started ? nlohmann::json::parse(session.Script("version", "{}", started++).output, nullptr, false)
                        : nlohmann::json();
    if (!reply.is_object() || !reply.contains("version") || !reply["version"].is_string()) {
      std::cout << "plug-in " << plugin->path << ": no version answered\n";
      continue;
    }
    std::cout << "plug-in " << plugin->path << ": version " << reply["version"].get<std::string>() << ", built "
              << reply.value("timeStamp", "?") << ", SDK " << reply.value("SDK", "?") << "\n";
  }
  return 0;
}

int Dispatch(const CommandLine& line) {
  if (line.command == "help") {
    std::cout << host::Usage();
    return 0;
  }
  if (line.command == "version") return Version(line);
  if (line.command == "requests") {
    std::cout << host::RequestList();
    return 0;
  }
  if (line.command == "call") return Call(line);
  if (line.command == "panel") return Panel(line);
  return Run(line);
}

// Each of 0, 1 and 2 that tolv-host was started without is held by the root folder, open
// read-only, so that nothing it opens later takes the number and becomes a standard stream by
// accident; what is written there fails (EBADF) as on a closed descriptor.
void HoldClosedStandardStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    // Opened at the lowest free number: this one, the ones below being held already.
    if (::fcntl(stream, F_GETFD) < 0 && errno == EBADF) ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
}

// The outputs that may name descriptors tolv-host was started with.
std::vector<std::string> OutputPaths(const CommandLine& line) {
  std::vector<std::string> paths;
  for (const std::optional<std::string>& path : {line.save, line.render, line.actionLog})
    if (path) paths.push_back(*path);
  return paths;
}

// How a command line's run ended: its exit status, and the failure of an output whose reader has
// gone, said only if SIGPIPE doesn't end the run first.
struct Ending {
  int status = 0;
  std::string readerGone;
};

Ending RunCommandLine(int argc, char** argv) {
  try {
    const CommandLine line = host::ParseCommandLine(argc, argv);
    // Before anything is opened, so that a descriptor named is one tolv-host was given.
    host::io::HoldNamedDescriptors(OutputPaths(line));
    const int status = Dispatch(line);
    // Each was said when it happened; on the host it would have freed an object in use.
    return {host::LentReferences::OverReleases() > 0 ? 1 : status, ""};
  } catch (const std::invalid_argument& error) {
    std::cerr << "tolv-host: " << error.what() << "\n" << host::Usage();
    return {2, ""};
  } catch (const host::io::ReaderGone& error) {
    return {1, error.what()};
  } catch (const std::exception& error) {
    std::cerr << "tolv-host: " << error.what() << "\n";
    return {1, ""};
  }
}

}  // namespace

// A reader gone from standard output or from an output stops what is written there, never what
// tolv-host does: the command runs to its end, every other output is written, and only then does
// SIGPIPE end the run, as it would have at the write.
int main(int argc, char** argv) {
  HoldClosedStandardStreams();
  host::io::HandleInterruptions();
  host::io::HoldBrokenPipes();
  host::StandardOutput output;
  const Ending ending = RunCommandLine(argc, argv);
  std::cout.flush();
  host::io::LetBrokenPipesThrough();
  // SIGPIPE was ignored: the failures are said.
  if (!ending.readerGone.empty()) std::cerr << "tolv-host: " << ending.readerGone << "\n";
  // What was done stands, but whoever reads the output did not get it.
  if (const std::string failure = output.Failure(); !failure.empty()) {
    std::cerr << "tolv-host: can't write to standard output: " << failure << "\n";
    return 1;
  }
  return ending.status;
}

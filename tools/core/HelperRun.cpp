/*
 * Turns the raw outcome of a helper run into one status and one text that an alert can show.
 * ZelvoRunTool starts the helper, and HelperMessage picks the text by the first case that fits:
 * not started, timed out, succeeded, failed with words, failed silently. Helper output is decoded
 * on the way, while a launch error passes through as the system gave it.
 */
#include "HelperRun.h"

#include <utf8.h>

#include <iterator>

namespace zelvo {

// Text in another encoding is still something the helper said: dropping it would make a report
// of files found look empty.
std::string DecodedUtf8(const std::string& bytes) {
  std::string text;
  utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

std::string HelperWords(const HelperOutput& run) {
  std::string output = DecodedUtf8(run.standardOutput);
  std::string error = DecodedUtf8(run.standardError);
  if (output.empty()) return error;
  if (error.empty()) return output;
  return output + "\n" + error;
}

std::string HelperMessage(const HelperOutput& run, const std::string& executable) {
  if (!run.started) return run.launchError.empty() ? "Unable to start the bundled Zelvo tool." : run.launchError;
  if (run.timedOut) return "The bundled tool did not finish in time and was stopped.\nTool: " + executable;
  // Standard error is left out on success, so a warning there can't mix into a report that callers
  // search for paths.
  if (run.status == 0) return DecodedUtf8(run.standardOutput);
  std::string words = HelperWords(run);
  if (!words.empty()) return words;
  return "The bundled tool exited with status " + std::to_string(run.status) + ".\nTool: " + executable;
}

ZelvoCommandResult ZelvoRunTool(System& system, const std::string& executable,
                                const std::vector<std::string>& arguments) {
  const HelperOutput run = system.runHelper(executable, arguments);
  return {run.started ? run.status : -1, HelperMessage(run, executable)};
}

}  // namespace zelvo

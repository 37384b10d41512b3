/*
 * Builds the AppleScript text for a privileged run and the message for a failed one.
 */
#include "AdministratorScript.h"

namespace zelvo {

std::string AdministratorScriptSource(std::string_view helperPath) {
  std::string escaped;
  for (const char c : helperPath) {
    // A single pass never escapes its own backslashes: a"b becomes a\"b.
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return "do shell script quoted form of \"" + escaped + "\" with administrator privileges";
}

std::string AdministratorFailureMessage(const std::string& systemWords) {
  return systemWords.empty() ? "Administrator authorization was cancelled or failed." : systemWords;
}

}  // namespace zelvo

#pragma once
#include <string>
#include <string_view>

namespace zelvo {

// The AppleScript source that runs the helper with administrator rights. The path is escaped for
// the script's string literal (backslashes first, then double quotes) and handed to the shell as
// its quoted form, so no character of it can change the command.
std::string AdministratorScriptSource(std::string_view helperPath);

// What a failed administrator run tells the user.
std::string AdministratorFailureMessage(const std::string& systemWords);

}  // namespace zelvo

#include <filesystem>
#include <iostream>

#include "LinuxSystem.h"
#include "ToolMain.h"

namespace zelvo {

// Linux has no application object to make: the alerts go to the terminal.
int RunOnThisPlatform(ToolFlow flow) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::cerr << "can't find this tool's own path: " << error.message() << "\n";
    return 1;
  }
  LinuxSystem system;
  return flow(system, ToolBundle::FromExecutable(executable.string()));
}

}  // namespace zelvo

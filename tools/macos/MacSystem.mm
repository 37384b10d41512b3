#include "MacSystem.h"

#import <AppKit/AppKit.h>

#include "AdministratorScript.h"
#include "MacCleanupService.h"
#include "MacText.h"

namespace zelvo {

MacSystem::MacSystem() : cleanupService_(MacCleanupService::Find()) {}
MacSystem::~MacSystem() = default;

std::size_t MacSystem::showAlert(const Alert& alert) {
  NSAlert* panel = [[NSAlert alloc] init];
  panel.alertStyle = static_cast<NSAlertStyle>(alert.style);
  panel.messageText = ToNSString(alert.title);
  panel.informativeText = ToNSString(alert.text);
  for (const std::string& button : alert.buttons) [panel addButtonWithTitle:ToNSString(button)];
  const NSModalResponse response = [panel runModal];
  return static_cast<std::size_t>(response - NSAlertFirstButtonReturn);
}

HelperOutput MacSystem::runHelper(const std::string& executable, const std::vector<std::string>& arguments) {
  NSTask* task = [[NSTask alloc] init];
  task.executableURL = [NSURL fileURLWithPath:ToNSString(executable)];
  NSMutableArray<NSString*>* taskArguments = [NSMutableArray array];
  for (const std::string& argument : arguments) [taskArguments addObject:ToNSString(argument)];
  task.arguments = taskArguments;
  NSPipe* output = [NSPipe pipe];
  NSPipe* error = [NSPipe pipe];
  task.standardOutput = output;
  task.standardError = error;

  NSError* launchError = nil;
  if (![task launchAndReturnError:&launchError]) {
    HelperOutput failed;
    failed.launchError = FromNSString(launchError.localizedDescription);
    return failed;
  }
  __block NSData* errorBytes = nil;
  dispatch_group_t group = dispatch_group_create();
  dispatch_group_async(group, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0), ^{
    errorBytes = [error.fileHandleForReading readDataToEndOfFile];
  });
  NSData* outputBytes = [output.fileHandleForReading readDataToEndOfFile];
  [task waitUntilExit];
  dispatch_group_wait(group, DISPATCH_TIME_FOREVER);

  HelperOutput run;
  run.started = true;
  run.status = task.terminationStatus;
  run.standardOutput = BytesOf(outputBytes);
  run.standardError = BytesOf(errorBytes);
  return run;
}

std::vector<std::string> MacSystem::runningApplicationIdentifiers() {
  std::vector<std::string> identifiers;
  for (NSRunningApplication* application in NSWorkspace.sharedWorkspace.runningApplications)
    if (application.bundleIdentifier != nil) identifiers.push_back(FromNSString(application.bundleIdentifier));
  return identifiers;
}

bool MacSystem::openPackage(const std::string& path) {
  return [NSWorkspace.sharedWorkspace openURL:[NSURL fileURLWithPath:ToNSString(path)]];
}

AdministratorRun MacSystem::runAsAdministrator(const std::string& helperPath) {
  NSAppleScript* script = [[NSAppleScript alloc] initWithSource:ToNSString(AdministratorScriptSource(helperPath))];
  NSDictionary<NSString*, id>* errorInfo = nil;
  [script executeAndReturnError:&errorInfo];
  if (errorInfo == nil) return {true, {}};
  id message = errorInfo[NSAppleScriptErrorMessage];
  return {false, [message isKindOfClass:[NSString class]] ? FromNSString(message) : std::string()};
}

CleanupService* MacSystem::cleanupService() { return cleanupService_.get(); }

void MacSystem::waitOneSecond() { [NSRunLoop.currentRunLoop runUntilDate:[NSDate dateWithTimeIntervalSinceNow:1.0]]; }

bool MacSystem::isExecutableFile(const std::string& path) {
  BOOL isFolder = NO;
  NSString* file = ToNSString(path);
  return [NSFileManager.defaultManager fileExistsAtPath:file isDirectory:&isFolder] && !isFolder &&
         [NSFileManager.defaultManager isExecutableFileAtPath:file];
}

bool MacSystem::fileExists(const std::string& path) {
  return [NSFileManager.defaultManager fileExistsAtPath:ToNSString(path)];
}

}  // namespace zelvo

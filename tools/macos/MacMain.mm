#import <AppKit/AppKit.h>

#include "MacSystem.h"
#include "MacText.h"
#include "ToolMain.h"

namespace zelvo {

// A windowless tool: a regular application brought to the front so that its alerts are seen; no
// event loop runs, every alert is modal.
int RunOnThisPlatform(ToolFlow flow) {
  @autoreleasepool {
    NSApplication* application = [NSApplication sharedApplication];
    [application setActivationPolicy:NSApplicationActivationPolicyRegular];
    [application activateIgnoringOtherApps:YES];
    MacSystem system;
    return flow(system, ToolBundle::FromExecutable(FromNSString(NSBundle.mainBundle.executablePath)));
  }
}

}  // namespace zelvo

#include "MacCleanupService.h"

#import <objc/message.h>

#include "MacText.h"

namespace zelvo {
namespace {

NSString* const kDaemonPropertyList = @"zelvo-legacy-uninstaller.helper.plist";

using ServiceFactory = id (*)(id, SEL, NSString*);
using ErrorReturningCall = BOOL (*)(id, SEL, NSError* __autoreleasing*);
using StatusCall = NSInteger (*)(id, SEL);
using PlainCall = void (*)(id, SEL);

bool Answers(id receiver, NSString* selectorName) {
  return [receiver respondsToSelector:NSSelectorFromString(selectorName)];
}

}  // namespace

std::unique_ptr<MacCleanupService> MacCleanupService::Find() {
  Class serviceClass = NSClassFromString(@"SMAppService");
  if (serviceClass == nil || !Answers(serviceClass, @"daemonServiceWithPlistName:")) return nullptr;
  const SEL make = NSSelectorFromString(@"daemonServiceWithPlistName:");
  id service = reinterpret_cast<ServiceFactory>(objc_msgSend)(serviceClass, make, kDaemonPropertyList);
  if (service == nil) return nullptr;
  for (NSString* member in @[ @"registerAndReturnError:", @"unregisterAndReturnError:", @"status" ])
    if (!Answers(service, member)) return nullptr;
  return std::unique_ptr<MacCleanupService>(new MacCleanupService(serviceClass, service));
}

std::string MacCleanupService::registerService() {
  NSError* __autoreleasing error = nil;
  const SEL registerSelector = NSSelectorFromString(@"registerAndReturnError:");
  if (reinterpret_cast<ErrorReturningCall>(objc_msgSend)(service_, registerSelector, &error)) return {};
  const std::string description = FromNSString(error.localizedDescription);
  return description.empty() ? "The cleanup service could not be registered." : description;
}

// An error here changes nothing for the user: the files are already gone.
void MacCleanupService::unregisterService() {
  NSError* __autoreleasing error = nil;
  reinterpret_cast<ErrorReturningCall>(objc_msgSend)(service_, NSSelectorFromString(@"unregisterAndReturnError:"),
                                                     &error);
}

int MacCleanupService::status() {
  return static_cast<int>(reinterpret_cast<StatusCall>(objc_msgSend)(service_, NSSelectorFromString(@"status")));
}

void MacCleanupService::openLoginItemsSettings() {
  if (!Answers(serviceClass_, @"openSystemSettingsLoginItems")) return;
  reinterpret_cast<PlainCall>(objc_msgSend)(serviceClass_, NSSelectorFromString(@"openSystemSettingsLoginItems"));
}

}  // namespace zelvo

#pragma once
#import <Foundation/Foundation.h>

#include <memory>

#include "System.h"

namespace zelvo {

// The cleanup daemon through the service manager's app-service class, looked up by name so that
// the tools also start on systems that don't have it.
class MacCleanupService final : public CleanupService {
 public:
  // Null when the class, its members or the daemon's service are missing.
  static std::unique_ptr<MacCleanupService> Find();

  std::string registerService() override;
  void unregisterService() override;
  int status() override;
  void openLoginItemsSettings() override;

 private:
  MacCleanupService(Class serviceClass, id service) : serviceClass_(serviceClass), service_(service) {}

  Class serviceClass_;
  id service_;
};

}  // namespace zelvo

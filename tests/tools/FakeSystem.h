#pragma once
// A scripted system for the tools' flows: helper runs, alert answers, running applications, the
// administrator run and the cleanup service are given ahead; every call is logged by name.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "System.h"

namespace zelvo_test {

using zelvo::AdministratorRun;
using zelvo::Alert;
using zelvo::HelperOutput;

// The next of a list of answers; the last one answers every later call.
template <typename T>
T Next(std::deque<T>& answers, T fallback) {
  if (answers.empty()) return fallback;
  T next = answers.front();
  if (answers.size() > 1) answers.pop_front();
  return next;
}

inline std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

inline HelperOutput Exited(int status, std::string output, std::string error = {}) {
  return {true, {}, status, std::move(output), std::move(error)};
}
inline HelperOutput NotStarted(std::string error) { return {false, std::move(error), -1, {}, {}}; }
inline HelperOutput TimedOut() { return {true, {}, 128 + 9, "partial", {}, true}; }

class FakeService final : public zelvo::CleanupService {
 public:
  FakeService(std::vector<std::string>& log, std::deque<int> statuses, std::string registrationError)
      : log_(log), statuses_(std::move(statuses)), registrationError_(std::move(registrationError)) {}

  std::string registerService() override {
    log_.push_back("register");
    return registrationError_;
  }
  void unregisterService() override { log_.push_back("unregister"); }
  int status() override { return Next(statuses_, 0); }
  void openLoginItemsSettings() override { log_.push_back("login items"); }

 private:
  std::vector<std::string>& log_;
  std::deque<int> statuses_;
  std::string registrationError_;
};

class FakeSystem final : public zelvo::System {
 public:
  // Runs keyed by helper name and argument ("cleanup --detect"); a helper not given exits 0 silently.
  std::map<std::string, std::deque<HelperOutput>> runs;
  std::deque<std::string> answers;  // button titles; none left chooses the last button
  std::deque<std::vector<std::string>> runningApps;
  std::deque<AdministratorRun> administratorRuns;
  std::set<std::string> missingFiles;  // by name
  bool packageOpens = true;
  std::unique_ptr<FakeService> service;

  std::vector<std::string> log;  // every helper run, wait and service call, in order
  std::vector<Alert> alerts;

  void useService(std::deque<int> statuses, std::string registrationError = {}) {
    service = std::make_unique<FakeService>(log, std::move(statuses), std::move(registrationError));
  }

  std::vector<std::string> alertTitles() const {
    std::vector<std::string> titles;
    for (const Alert& alert : alerts) titles.push_back(alert.title);
    return titles;
  }

  std::size_t showAlert(const Alert& alert) override {
    alerts.push_back(alert);
    if (alert.buttons.size() <= 1 || answers.empty()) return alert.buttons.size() - 1;
    const std::string answer = answers.front();
    answers.pop_front();
    for (std::size_t i = 0; i < alert.buttons.size(); ++i)
      if (alert.buttons[i] == answer) return i;
    return alert.buttons.size();  // names no button: counts as none of them
  }

  HelperOutput runHelper(const std::string& executable, const std::vector<std::string>& arguments) override {
    std::string key = Name(executable);
    for (const std::string& argument : arguments) key += " " + argument;
    log.push_back(key);
    return Next(runs[key], Exited(0, {}));
  }

  std::vector<std::string> runningApplicationIdentifiers() override { return Next(runningApps, {}); }

  bool openPackage(const std::string& path) override {
    log.push_back("open " + Name(path));
    return packageOpens;
  }

  AdministratorRun runAsAdministrator(const std::string& helperPath) override {
    log.push_back("admin " + Name(helperPath));
    return Next(administratorRuns, AdministratorRun{true, {}});
  }

  zelvo::CleanupService* cleanupService() override { return service.get(); }
  void waitOneSecond() override { log.push_back("wait"); }
  bool isExecutableFile(const std::string& path) override { return !missingFiles.contains(Name(path)); }
  bool fileExists(const std::string& path) override { return !missingFiles.contains(Name(path)); }
};

}  // namespace zelvo_test

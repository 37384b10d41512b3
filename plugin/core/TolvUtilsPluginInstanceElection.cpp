// The election of one active copy: broadcast, compare, and the loser going silent.
#include <nlohmann/json.hpp>

#include "AITimer.h"
#include "TolvPanelController.h"
#include "base/InstanceElection.h"
#include "base/TolvUtilsPlugin.h"

namespace election = zelvo::instance_election;

namespace {

election::Candidate OwnCandidate(const TolvUtilsPlugin& plugin) {
  return {election::kBuildNumber, election::CompilerTimestampIso(), plugin.instanceUUID};
}

}  // namespace

AIErr TolvUtilsPlugin::RunVersionElection() {
  if (!activeInstance || !panelController) return kNoErr;
  return panelController->BroadcastVersionElection(election::ElectionMessage(OwnCandidate(*this)));
}

bool TolvUtilsPlugin::HandleVersionElection(const std::string& text, const char* extensionId) {
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (message.is_discarded() || !message.is_object()) return false;
  auto flag = message.find("instanceElection");
  if (flag == message.end() || *flag == false) return false;

  // From here on the text claims to be an election message: whatever is wrong with it, it is
  // swallowed rather than answered or allowed to decide anything.
  election::Candidate sender;
  if (*flag != true || extensionId == nullptr || std::string(extensionId) != kTolvExtensionId ||
      !election::ReadElectionMessage(message, sender))
    return true;
  if (sender.instanceUUID.empty() || sender.instanceUUID == instanceUUID) return true;

  int order = election::CompareCandidates(OwnCandidate(*this), sender);
  if (order < 0) {
    activeInstance = false;
    tagNotifyEnabled = false;
    if (sAITimer != nullptr && electionTimer != nullptr) sAITimer->SetTimerActive(electionTimer, false);
    if (panelController) panelController->RemoveEventListeners();
  } else if (order > 0 && activeInstance) {
    RunVersionElection();
  }
  return true;
}

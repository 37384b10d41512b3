/*
 * Fills one action parameter block and plays the host's save-a-copy action with it. The target
 * path, extension, format name and two flags go in first, then the caller's option steps, then the
 * action is played and the block deleted. One failure text runs through the sequence: each step is
 * tried only while it is empty, so the first message is the one the caller gets.
 */
#include "export/ActionSaveACopy.h"

#include <nlohmann/json.hpp>

namespace {

// The first step the host refuses gives its message; later steps are not tried.
std::string SetPrologue(const ai::FilePath& target, const SaveACopyFormat& format, ActionParamValue* block) {
  if (sAIActionManager->SetUnicodeString(block, ActionKey("name"), target.GetFullPath()) != kNoErr)
    return "Can't set the kAISaveDocumentAsNameKey";
  const auto setExtension = [&]() -> std::string {
    const AIErr err = format.extensionAsUnicode
                          ? sAIActionManager->SetUnicodeString(block, ActionKey("extn"),
                                                               ai::UnicodeString(std::string(format.extension)))
                          : sAIActionManager->SetString(block, ActionKey("extn"), format.extension);
    return err == kNoErr ? "" : "Can't set the kAIExportDocumentExtensionKey";
  };
  const auto setFormat = [&]() -> std::string {
    const AIErr err = sAIActionManager->SetString(block, ActionKey("frmt"), format.formatName);
    return err == kNoErr ? "" : "Can't set the kAISaveDocumentAsFormatKey";
  };
  // Both steps run in either case and only their order changes: with formatBeforeExtension true,
  // 'frmt' is set and then 'extn'. A refusal of the first skips the second.
  std::string error = format.formatBeforeExtension ? setFormat() : setExtension();
  if (error.empty()) error = format.formatBeforeExtension ? setExtension() : setFormat();
  if (!error.empty()) return error;
  if (sAIActionManager->SetBoolean(block, ActionKey("smab"), false) != kNoErr)
    return "Can't set the kAINativeSaveMultipleArtboardsKey";
  if (sAIActionManager->SetBoolean(block, ActionKey("sall"), true) != kNoErr)
    return "Can't set the kAINativeSaveAllKey";
  return "";
}

}  // namespace

bool SaveACopy(nlohmann::json& job, const ai::FilePath& target, std::string& error, const SaveACopyFormat& format,
               const OptionSteps& steps) {
  ActionParamBlock block;
  if (block.Create() != kNoErr) {
    error = "Can't create action params";
    return false;
  }
  std::string failed = SetPrologue(target, format, block.Handle());
  if (failed.empty()) failed = steps(job, block.Handle());
  if (failed.empty() && sAIActionManager->PlayActionEvent(kSaveACopyAsAction, kDialogOff, block.Handle()) != kNoErr)
    failed = "Can't play an action event";
  // Deleted by hand only after success, because the destructor can't report the host's answer.
  // After an earlier failure the destructor does the work and the first message stands. A refused
  // deletion gives false although the action has already been played.
  if (failed.empty() && block.Delete() != kNoErr) failed = "Can't delete action params";
  if (!failed.empty()) {
    // Written only on failure; after a success the caller's text is unchanged.
    error = failed;
    return false;
  }
  return true;
}

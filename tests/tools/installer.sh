#!/usr/bin/env bash
# installer.sh TOOL_DIR: zelvo-installer in temporary bundles.
source "$(dirname "$0")/bundle.sh"

installer_case() {
  new_case "$1" zelvo-installer
  helper additional-plugins
  helper legacy-admin-cleanup "[ -e \"$bundle/removed\" ] || echo /Library/Zelvo/Old.plugin"
  cleanup_helper "touch \"$bundle/removed\""
}

installer_case "missing package"
rm "$bundle/Contents/Resources/Zelvo.pkg"
run_tool ""
expect_status 1
expect_output "alert critical: Zelvo installer is incomplete"
expect_log ""

installer_case "Illustrator running, cancelled"
echo "com.adobe.Illustrator" >"$ZELVO_RUNNING_APPS"
run_tool $'Cancel\n'
expect_status 2
expect_output "alert warning: Close Adobe Illustrator before installing Zelvo"
expect_output "buttons: Retry | Cancel"
expect_log ""

installer_case "legacy copy removed with administrator rights, package opened"
run_tool $'Remove Admin Version\n'
expect_status 0
expect_output "alert warning: Legacy administrator-installed Zelvo found"
expect_output "/Library/Zelvo/Old.plugin"
expect_output "buttons: Remove Admin Version | Install Non-Admin | Cancel"
expect_log "additional-plugins --validate
legacy-admin-cleanup --detect
admin-runner $bundle/Contents/MacOS/Zelvo Legacy Cleanup Helper
cleanup-helper 
legacy-admin-cleanup --detect
legacy-admin-cleanup --detect
additional-plugins --validate
open $bundle/Contents/Resources/Zelvo.pkg"

installer_case "authorization refused silently, installed beside the legacy copy"
script "$ZELVO_ADMIN_RUNNER" admin-runner 'exit 126'
run_tool $'Remove Admin Version\nInstall Non-Admin\n'
expect_status 0
expect_output "alert warning: Administrator cleanup was not completed"
expect_output "Administrator authorization was cancelled or failed."
expect_log "additional-plugins --validate
legacy-admin-cleanup --detect
admin-runner $bundle/Contents/MacOS/Zelvo Legacy Cleanup Helper
additional-plugins --validate
open $bundle/Contents/Resources/Zelvo.pkg"

installer_case "end of input chooses the last button"
run_tool ""
expect_status 2
expect_log "additional-plugins --validate
legacy-admin-cleanup --detect"

installer_case "validation refused"
helper additional-plugins 'echo "plug-in folder is read-only" >&2; exit 1'
run_tool ""
expect_status 2
expect_output "alert critical: Zelvo installation could not be prepared"
expect_output "plug-in folder is read-only"

installer_case "package that does not open"
helper legacy-admin-cleanup
script "$ZELVO_OPEN_COMMAND" open 'exit 4'
run_tool ""
expect_status 1
expect_output "alert critical: Zelvo package could not be opened"

finish

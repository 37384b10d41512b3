#!/usr/bin/env bash
# legacy_uninstaller.sh TOOL_DIR: zelvo-legacy-uninstaller in temporary bundles. Linux has no
# service manager: the removal takes the administrator run.
source "$(dirname "$0")/bundle.sh"

legacy_case() {
  new_case "$1" zelvo-legacy-uninstaller
  helper legacy-admin-cleanup "[ -e \"$bundle/removed\" ] || printf 'legacy copy:\n/Library/Zelvo/Old.plugin\n'"
  cleanup_helper "touch \"$bundle/removed\""
}

legacy_case "nothing found"
touch "$bundle/removed"
run_tool ""
expect_status 0
expect_output "alert informational: No legacy Zelvo files were found"
expect_log "legacy-admin-cleanup --detect"

legacy_case "removed and verified"
run_tool $'Uninstall\n'
expect_status 0
expect_output "alert warning: Uninstall the legacy Zelvo copy?"
expect_output "buttons: Uninstall | Cancel"
expect_output "alert informational: Legacy Zelvo uninstalled"
expect_log "legacy-admin-cleanup --detect
admin-runner $bundle/Contents/MacOS/Zelvo Legacy Cleanup Helper
cleanup-helper 
legacy-admin-cleanup --detect"

legacy_case "cancelled"
run_tool $'Cancel\n'
expect_status 0
expect_log "legacy-admin-cleanup --detect"

legacy_case "missing cleanup helper asks for no password"
rm "$bundle/Contents/MacOS/Zelvo Legacy Cleanup Helper"
run_tool $'Uninstall\n'
expect_status 1
expect_output "alert critical: Administrator cleanup could not be completed"
expect_output "The sealed cleanup helper is missing or is not executable."
expect_log "legacy-admin-cleanup --detect"

legacy_case "administrator runner that can't start"
export ZELVO_ADMIN_RUNNER=/nonexistent/pkexec
run_tool $'Uninstall\n'
expect_status 1
expect_output "Can't start /nonexistent/pkexec: No such file or directory."

legacy_case "cleanup that leaves files"
cleanup_helper ""
run_tool $'Uninstall\n'
expect_status 1
expect_output "alert critical: Zelvo could not be completely uninstalled"
expect_output "/Library/Zelvo/Old.plugin"

finish

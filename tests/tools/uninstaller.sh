#!/usr/bin/env bash
# uninstaller.sh TOOL_DIR: zelvo-uninstaller in temporary bundles.
source "$(dirname "$0")/bundle.sh"

uninstaller_case() {
  new_case "$1" zelvo-uninstaller
  helper cleanup "case \$1 in --remove) touch \"$bundle/removed\" ;; --detect) [ -e \"$bundle/removed\" ] || echo '  3 files in ~/Library  ' ;; esac"
}

uninstaller_case "removed and verified"
run_tool $'Uninstall\n'
expect_status 0
expect_output "alert warning: Uninstall Zelvo for this user?"
expect_output "3 files in ~/Library"
expect_output "alert informational: Zelvo uninstalled"
expect_log "cleanup --detect
cleanup --remove
cleanup --detect"

uninstaller_case "blank report"
helper cleanup 'printf "  \n\n"'
run_tool ""
expect_status 0
expect_output "alert informational: No current-user Zelvo files were found"

uninstaller_case "report of Unicode spaces only"
helper cleanup 'printf "\343\200\200\342\200\200\342\200\212\n"'
run_tool ""
expect_status 0
expect_output "alert informational: No current-user Zelvo files were found"

uninstaller_case "report in Latin-1"
helper cleanup 'printf "/home/u/caf\351/.zelvo\n"'
run_tool $'Cancel\n'
expect_status 0
expect_output "alert warning: Uninstall Zelvo for this user?"
expect_output "/home/u/caf"$'\xEF\xBF\xBD'"/.zelvo"

uninstaller_case "cancelled"
run_tool $'Cancel\n'
expect_status 0
expect_log "cleanup --detect"

uninstaller_case "removal that leaves files"
helper cleanup 'echo /home/u/.zelvo'
run_tool $'Uninstall\n'
expect_status 1
expect_output "alert critical: Zelvo files remain"
expect_output "/home/u/.zelvo"

uninstaller_case "missing helper"
rm "$bundle/Contents/Resources/cleanup"
run_tool ""
expect_status 1
expect_output "alert critical: Zelvo uninstaller could not inspect this Mac"
expect_output "Can't start $bundle/Contents/Resources/cleanup: No such file or directory."

uninstaller_case "helper killed by a signal"
helper cleanup 'kill -TERM $$'
run_tool ""
expect_status 1
expect_output "The bundled tool exited with status 143."

finish

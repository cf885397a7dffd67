#!/usr/bin/env bash
# The test pages and probes are built into the rig and never into the game, so that no scene of
# theirs can be opened by a player.
#   no_developer_pages_test.sh FOLDER-OF-THE-PROGRAMS
set -uo pipefail
bin=$1
failures=0
pages=(AnalyticsTest MapExporter BackendHookTest TimeTest FpsCounter CheckAngle CopyGameID SplitTestDemo
    WelcomeChallengeDemo VictoryChallengeTester GoldCandyMadnessDemo GoldCandyMadnessModuleTest)
for page in "${pages[@]}"; do
    # The rig holds each one, or this test would prove nothing.
    if ! grep -q -a -F "$page" "$bin/tumbo-rig"; then
        echo "FAILED: the rig holds no $page"
        failures=1
    fi
    if grep -q -a -F "$page" "$bin/tumbo-fray"; then
        echo "FAILED: the game holds $page"
        failures=1
    fi
done
exit $failures

#!/bin/bash
# Prints the balance table: every valley and cavern group and the beast at the
# level and gear a player has when meeting them, for a player who answers at
# once and for one who needs 1.5 s (90 ticks) per command.
#
#   tools/battlesim/balance.sh <build-dir> [battles]
set -eu
build=${1:?usage: balance.sh <build-dir> [battles]}
battles=${2:-1000}
sim="$build/bin/battlesim"
party="$build/game/data/tally_new.dat"

# group ids | level | gear ids (bought in the shops) | what
rows=(
    "1|1||valley"
    "2|1||valley"
    "3|1||valley"
    "4|1||valley"
    "5|1||valley"
    "6|1||valley"
    "1,2,3,4,5,6|1||valley, drawn as the hills draw"
    "10|3||cavern"
    "11|3||cavern"
    "12|3||cavern"
    "13|3||cavern"
    "14|3||cavern"
    "15|3||cavern"
    "10,11,12,13,14,15|3||cavern, drawn"
    "10,11,12,13,14,15|3|22,62|cavern, drawn, a bow and an axe bought"
    "50|5||the beast"
    "50|5|22,62|the beast, a bow and an axe bought"
)

field() { grep "$1" | sed -E "s/$2/\1/"; }

echo "| group | level | gear | answers | win rate | HP left after a win | fights per level |"
echo "|---|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
    IFS='|' read -r groups level gear what <<<"$row"
    for reaction in 0 90; do
        args=(--party "$party" --group "$groups" --battles "$battles" --game-dir "$build/game"
              --reaction "$reaction" --seed 7)
        [ "$level" -gt 1 ] && args+=(--level "$level")
        [ -n "$gear" ] && args+=(--gear "$gear")
        out=$("$sim" "${args[@]}")
        win=$(echo "$out" | field "win rate" '.*win rate +([0-9.]+) %.*')
        left=$(echo "$out" | field "hit points left" '.*left +([0-9.]+) %.*')
        fights=$(echo "$out" | field "fights per level" '.*fights per level ([0-9.]+) .*')
        answers=$([ "$reaction" = 0 ] && echo "at once" || echo "1.5 s")
        echo "| $groups ($what) | $level | ${gear:-starting} | $answers | $win % | $left % | ${fights:--} |"
    done
done

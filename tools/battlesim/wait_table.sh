#!/bin/bash
# Prints the battle modes' balance table: every area's groups (each alone and
# drawn as the area draws them) and every story battle, at the level a party
# has when it meets them with the starting gear, won by a person who needs
# 1.5 s (90 ticks) to answer each command box, in Active and in Wait mode
# (an hour of game time at most a battle, so that a slow Wait battle ends).
#
#   tools/battlesim/wait_table.sh <build-dir> [battles] [speed]
set -eu
build=${1:?usage: wait_table.sh <build-dir> [battles] [speed]}
battles=${2:-1000}
speed=${3:-normal}
sim="$build/bin/battlesim"
party="$build/game/data/tally_new.dat"

# group ids | level | what
rows=(
    "1|1|valley: wolves" "2|1|valley: crows" "3|1|valley: sprites and a wolf" "4|1|valley: boar and crow"
    "5|1|valley: frost wolf and wolves" "6|1|valley: sprites and a crow" "1,2,3,4,5,6|1|valley, drawn"
    "10|3|cavern" "11|3|cavern" "12|3|cavern" "13|3|cavern" "14|3|cavern" "15|3|cavern"
    "10,11,12,13,14,15|3|cavern, drawn"
    "50|5|story: the Cave Beast"
    "20|5|desert" "21|5|desert" "22|5|desert" "23|5|desert" "24|5|desert" "25|5|desert"
    "20,21,22,23,24,25|5|desert, drawn"
    "51|6|story: the caravan raiders" "51|7|story: the caravan raiders"
    "30|7|north road" "31|7|north road" "32|7|north road" "33|7|north road" "34|7|north road"
    "30,31,32,33,34|7|north road, drawn"
    "52|8|story: the Gate Guardian" "52|9|story: the Gate Guardian" "52|10|story: the Gate Guardian"
)

win_rate() {
    "$sim" --party "$party" --group "$1" --level "$2" --battles "$battles" --game-dir "$build/game" \
        --reaction 90 --seed 7 --speed "$speed" --max-ticks 216000 "${@:3}" |
        sed -nE 's/.*win rate +([0-9.]+) %.*/\1/p'
}

echo "| group | what | level | Active, 1.5 s | Wait, 1.5 s |"
echo "|---|---|---|---|---|"
for row in "${rows[@]}"; do
    IFS='|' read -r groups level what <<<"$row"
    echo "| $groups | $what | $level | $(win_rate "$groups" "$level") % | $(win_rate "$groups" "$level" --wait) % |"
done

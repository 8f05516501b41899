#!/bin/bash
# The journey's balance at a person's pace, in one table:
#  1. the headless playthrough at --reaction 90 over many seeds, in Active and
#     in Wait mode: finished or not, defeats reloaded per seed, and how often
#     each story battle was won at the first try;
#  2. the battle simulator on every area's groups and every story battle, with
#     the party that seed 1's playthrough had there (arriving in the area, or
#     rested before the story battle), for a player who answers at once and
#     for one who needs 1.5 s (90 ticks), in Active and in Wait mode.
#
#   tools/battlesim/journey_table.sh <build-dir> [seeds] [battles] [jobs]
#
# With JOURNEY_WORK=DIR the playthroughs' reports and parties are kept there.
set -eu
build=$(realpath "${1:?usage: journey_table.sh <build-dir> [seeds] [battles] [jobs]}")
seeds=${2:-20}
battles=${3:-1000}
jobs=${4:-2}
if [ -n "${JOURNEY_WORK:-}" ]; then
    work=$(realpath -m "$JOURNEY_WORK")
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/journey_table_XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi

play() {  # mode seed; a run kept in JOURNEY_WORK that came to an end is not played again
    local dir="$work/$1/$2" flags=(--reaction 90 --no-save-checks)
    grep -qE '^(Finished|FAILED)' "$dir/out.txt" 2>/dev/null && return
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$1" = Wait ] && flags+=(--wait)
    "$build/tests/playthrough" --game-dir "$build/game" --seed "$2" "${flags[@]}" --parties "$dir" \
        >"$dir/out.txt" 2>&1 || true
}
export -f play
export build work
for mode in Active Wait; do
    for seed in $(seq 1 "$seeds"); do echo "$mode $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'

echo "### The playthrough at a person's pace (--reaction 90), $seeds seeds"
echo
echo "| mode | finished | defeats reloaded per seed (each seed) | most in a seed | Cave Beast 1st try | Caravan Master 1st try | Gate Guardian 1st try |"
echo "|---|---|---|---|---|---|---|"
for mode in Active Wait; do
    finished=0 defeats="" most=0
    declare -A first=() met=()
    for seed in $(seq 1 "$seeds"); do
        out="$work/$mode/$seed/out.txt"
        grep -q '^Finished' "$out" && finished=$((finished + 1))
        d=$(sed -nE 's/.*defeats reloaded: ([0-9]+);.*/\1/p' "$out")
        d=${d:-?}
        defeats+="$d "
        [ "$d" != "?" ] && [ "$d" -gt "$most" ] && most=$d
        for who in "Cave Beast" "Caravan Master" "Gate Guardian"; do
            line=$(grep "story battle $who:" "$out" || true)
            [ -z "$line" ] && continue
            met[$who]=$(( ${met[$who]:-0} + 1 ))
            echo "$line" | grep -q 'won at try 1$' && first[$who]=$(( ${first[$who]:-0} + 1 ))
        done
    done
    cells=""
    for who in "Cave Beast" "Caravan Master" "Gate Guardian"; do
        cells+="| ${first[$who]:-0}/${met[$who]:-0} "
    done
    echo "| $mode | $finished/$seeds | ${defeats% } | $most $cells|"
    unset first met
done
echo

# group ids | party file (seed 1, Active) | what
rows=(
    "1|arriving_in_hills|valley: wolves" "2|arriving_in_hills|valley: crows"
    "3|arriving_in_hills|valley: sprites and a wolf" "4|arriving_in_hills|valley: boar and crow"
    "5|arriving_in_hills|valley: frost wolf and wolves" "6|arriving_in_hills|valley: sprites and a crow"
    "10|arriving_in_cave1|cavern" "11|arriving_in_cave1|cavern" "12|arriving_in_cave1|cavern"
    "13|arriving_in_cave1|cavern" "14|arriving_in_cave1|cavern" "15|arriving_in_cave1|cavern"
    "50|before_Cave_Beast|story: the Cave Beast"
    "20|arriving_in_dunes|desert" "21|arriving_in_dunes|desert" "22|arriving_in_dunes|desert"
    "23|arriving_in_dunes|desert" "24|arriving_in_dunes|desert" "25|arriving_in_dunes|desert"
    "51|before_Caravan_Master|story: the caravan raiders"
    "30|arriving_in_northroad|north road" "31|arriving_in_northroad|north road"
    "32|arriving_in_northroad|north road" "33|arriving_in_northroad|north road"
    "34|arriving_in_northroad|north road"
    "52|before_Gate_Guardian|story: the Gate Guardian"
)

party_of() {  # the file name's part after its number
    ls "$work/Active/1/"*"$1"*.dat 2>/dev/null | head -n 1
}

summary() {  # party file -> "L 3/2/2, gear ids"
    "$build/bin/battlesim" --party "$1" --group 1 --battles 1 --game-dir "$build/game" |
        sed -nE 's/.*levels ([0-9 ]+), HP.*/\1/p' | tr ' ' '/'
}

win_rate() {
    "$build/bin/battlesim" --party "$1" --group "$2" --battles "$battles" --game-dir "$build/game" \
        --seed 7 --max-ticks 216000 "${@:3}" | sed -nE 's/.*win rate +([0-9.]+) %.*/\1/p'
}

echo "### Each group at the party seed 1's playthrough has there ($battles battles a cell)"
echo
echo "| group | what | party (levels) | at once, Active | 1.5 s, Active | 1.5 s, Wait |"
echo "|---|---|---|---|---|---|"
for row in "${rows[@]}"; do
    IFS='|' read -r groups file what <<<"$row"
    party=$(party_of "$file")
    if [ -z "$party" ]; then
        echo "| $groups | $what | (never reached) | - | - | - |"
        continue
    fi
    echo "| $groups | $what | $(summary "$party") | $(win_rate "$party" "$groups" --reaction 0) % |" \
         "$(win_rate "$party" "$groups" --reaction 90) % | $(win_rate "$party" "$groups" --reaction 90 --wait) % |"
done

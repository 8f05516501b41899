#!/bin/bash
# Tallyforge in a real window: two tables named on its command line are
# converted byte for byte beside their inputs, listed, and Esc ends it.
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

[ -x "$XV_GAME_DIR/Tallyforge" ] || xv_fail "no Tallyforge in $XV_GAME_DIR"
tables="$XV_TMP/tables"
mkdir -p "$tables"
printf '1,"Wolf pup",4\r\n"a, b",c\n' >"$tables/ml.csv"
printf 'x,,y,\n\n7' >"$tables/mg.csv"

XV_GAME_OUT="$XV_TMP/tallyforge.out"
(cd "$tables" && exec env PATH="$XV_TMP/nobin" "$XV_GAME_DIR/Tallyforge" ml.csv "$tables/mg.csv") \
    >"$XV_GAME_OUT" 2>&1 &
XV_GAME_PID=$!

deadline=$((SECONDS + 60))
until [ -f "$tables/tally_ml.csv" ] && [ -f "$tables/tally_mg.csv" ]; do
    [ $SECONDS -lt $deadline ] || xv_fail "Tallyforge wrote no output files"
    kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "Tallyforge ended before converting"
    sleep 0.1
done

expect_bytes() {
    local file=$1 want=$2 got
    got=$(od -An -tx1 -v "$file" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
    [ "$got" = "$want" ] || xv_fail "$file holds '$got', expected '$want'"
}
expect_bytes "$tables/tally_ml.csv" \
    "01 00 01 31 00 00 08 57 6f 6c 66 20 70 75 70 01 00 01 34 00 00 04 61 2c 20 62 01 00 01 63"
expect_bytes "$tables/tally_mg.csv" \
    "01 00 01 78 01 00 00 01 00 01 79 01 00 00 01 00 00 01 00 01 37"

# The listing: two entries 30 pixels apart, the closing line in red at (300, 0).
red_line() { xv_has_colour "$1" 255,0,0 1 300x8+300+0; }
xv_poll 60 "no red 'Done processing' line at (300, 0)" red_line
cp "$XV_SHOT" "$XV_SHOTS/tallyforge.png"
for row in 0 10 30 40; do
    xv_has_colour "$XV_SHOTS/tallyforge.png" 255,255,255 1 200x8+0+$row || xv_fail "no white listing text at y $row"
done
xv_has_colour "$XV_SHOTS/tallyforge.png" 255,255,255 1 200x8+0+60 && xv_fail "a third listing entry at y 60"

kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "Tallyforge ended before Esc"
xv_hold_key Escape 0.3
xv_wait_exit 30
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Tallyforge exited with $XV_EXIT_STATUS"
echo "PASS: Tallyforge converts, lists and ends on Esc"

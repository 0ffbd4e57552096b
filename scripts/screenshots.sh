#!/usr/bin/env bash
# Regenerates the pictures under docs/screenshots/ that the README and the guides show: from the
# shipped input scripts, played at 720x1280 through the pointer on fresh installations, and from
# the tests that draw panels no script reaches. Writes them into the tree for a commit.
#   bash scripts/screenshots.sh [BUILD_DIR]     (default build/ci, the test build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
game=$build/app/nurufarm
[ -x "$game" ] || { echo "screenshots: no $game; build the test build first (bash scripts/test.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# docs name <- script:stage, the picture a script's "screenshot" step of that stage writes.
scripted=(
  tpe_1-before-harvest=plant-and-harvest:ripe
  creature-stage=creature-stage:stage
  stage-strips=stage-strips:strips
  temple=temple:blocks
  fruit-market=buy-seeds:market
  fruit-market-sale=buy-seeds:sale
  purchase-panel-from-seed-bar=buy-seeds:panel
  tutorial-step-0=tutorial:step-0
  tutorial-step-4=tutorial:step-4
  settings-panel=settings:panel
  mail-list=mail:list
  mail-opened=mail:opened
  runner-tutorial=runner:tutorial
  runner-idle=runner:idle
  runner-run=runner:run
  runner-tally=runner:tally
  stamp-panel=qr-stamps:pieces
  stamp-map=qr-stamps:map
  village-street=village:street
  village-room=room:room
)
# docs name <- test program:file, a picture a test writes into the temporary folder.
drawn=(
  prop-popup=economy:nurufarm-prop-popup.png
  purchase-panel=economy:nurufarm-purchase-panel.png
  skin-carousel=economy:nurufarm-skin-carousel.png
  free-gold=economy:nurufarm-free-gold.png
  mission=economy:nurufarm-mission.png
  gift-catalogue=economy:nurufarm-gift-catalogue.png
  gift-form=economy:nurufarm-gift-form.png
  gift-record=economy:nurufarm-gift-record.png
  creature-skin-field=creature:nurufarm-skin-field-m_skin_1.png
  creature-skin-stage=creature:nurufarm-skin-stage-m_skin_4.png
  farm-friends=social:nurufarm-farm-friends.png
  friend-list=social:nurufarm-friend-list.png
  gift-box=social:nurufarm-gift-box.png
  private-chat=social:nurufarm-private-chat.png
  big-chat=social:nurufarm-big-chat.png
  village-house-panel=social:nurufarm-house-panel.png
  village-card=social:nurufarm-village-card.png
  slot-spin=minigames:nurufarm-slot-spin.png
  slot-win=minigames:nurufarm-slot-win.png
  prize-wheel=minigames:nurufarm-prize-wheel.png
  treadmill-run=minigames:nurufarm-treadmill.png
  weapons-run=minigames:nurufarm-weapons.png
  runner-road=minigames:nurufarm-runner-road.png
  seasonal-winter=minigames:nurufarm-winter.png
  seasonal-zongzi=minigames:nurufarm-zongzi.png
  profile-card=shell:profile-card.png
)

# Each script once, on a fresh installation, in the background: they are independent.
declare -A scripts=()
for entry in "${scripted[@]}"; do scripts[${entry#*=}]=1; done
pids=()
for key in "${!scripts[@]}"; do
  script=${key%%:*}
  [ -d "$work/$script" ] && continue
  mkdir -p "$work/$script"
  (env DISPLAY= WAYLAND_DISPLAY= NURUFARM_CAMERA_DIR="$PWD/assets/posters/QRStamp_01" \
     "$game" --headless --size 720x1280 --seed 3 --data-dir "$work/$script/data" \
     --script "assets/scripts/$script.txt" --screenshot "$work/$script/shot.png" --timeout 300 \
     > "$work/$script/log" 2>&1 || touch "$work/$script/failed") &
  pids+=($!)
done
# The picture tests, each program once, writing into a folder of their own.
mkdir -p "$work/tmp"
for program in economy creature social minigames shell; do
  (TMPDIR="$work/tmp" "$build/tests/$program/${program}_tests" \
     --gtest_filter='*Screenshot*:*Picture*' > "$work/$program.log" 2>&1 ||
     { echo "screenshots: ${program}_tests failed:"; grep -m3 FAILED "$work/$program.log"; exit 1; }) &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || exit 1

copy() {  # source, docs name
  [ -f "$1" ] || { echo "screenshots: $1 was not written" >&2; exit 1; }
  cp "$1" "docs/screenshots/$2.png"
}
# A script that stops before its end (a control a finger cannot reach at this size) leaves its
# pictures as they were, and says so.
kept=0
for entry in "${scripted[@]}"; do
  name=${entry%%=*} source=${entry#*=} script=${source%%:*}
  if [ -e "$work/$script/failed" ]; then
    echo "screenshots: kept docs/screenshots/$name.png: $script stopped: $(tail -1 "$work/$script/log")" >&2
    kept=$((kept + 1))
    continue
  fi
  copy "$work/$script/shot-${source#*:}.png" "$name"
done
for entry in "${drawn[@]}"; do
  name=${entry%%=*} source=${entry#*=} program=${source%%:*} file=${source#*:}
  if [ "$program" = shell ]; then copy "$build/tests/shell/$file" "$name"; else copy "$work/tmp/$file" "$name"; fi
done
echo "screenshots: $(( ${#scripted[@]} + ${#drawn[@]} - kept )) pictures written to docs/screenshots/, $kept kept"

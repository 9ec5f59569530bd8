#!/usr/bin/env bash
# A long run of the whole demo home under a seeded random load, watching the
# client (zemra, camera wall of four cameras playing) and the MQTT bridge for
# leaks and deaths.
#
#   scripts/soak.sh [--minutes N] [--seed S] [--out DIR]
#
# It builds what it runs into its own build folder (HOME_BUILD_DIR, default
# build-soak), copies those binaries into DIR so that later rebuilds cannot
# touch a running soak, and starts: an X screen (Xvfb), four camera
# simulators, the demo home server with a copy of the demo house, an MQTT
# broker on a free loopback port, the bridge signed in to the house, and the
# client signed in by itself with its camera wall open, the living-room
# camera kept recording ready and its alarm clips within a 64 MB budget, so
# that every alarm also records a clip and the oldest clips make way.
#
# Then, for N minutes, a script drawn from the seed (the same seed gives the
# same events at the same times; DIR/events.txt lists them) raises alarms and
# ends or disarms each within about a minute, renames zones and devices, arms
# and disarms zones, takes terminals away and brings them back, writes log
# records, switches lights through the broker, drops every connection every
# few minutes, restarts the broker once, stalls one camera for 30 s (SIGSTOP)
# and restarts another that sends garbage on its first connections.
#
# Every 10 s it samples, for the client and the bridge, resident memory
# (VmRSS), CPU (utime+stime since the last sample, as % of one core), open
# file descriptors and threads into DIR/soak.csv, and draws DIR/soak.png.
#
# The run fails (exit 1, with the reason in DIR/summary.txt) when
#   - the client or the bridge dies (or any helper of the run: X screen,
#     server, broker, a camera);
#   - resident memory grows by more than 20 MB: the largest of the last three
#     samples against the sample at 5 minutes (start-up, the first wall
#     pictures and caches settle in the first minutes);
#   - descriptors grow: the smallest count over the last quarter of the run
#     is above the count at 5 minutes plus 4. The minimum over a quarter
#     forgives sockets that are open for a moment (a camera or server
#     reconnecting, a picture transfer), a leak never goes back down.
# The growth checks need runs of 7 minutes or more.
set -uo pipefail
root="${SOAK_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

minutes=125
seed=1
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="${2:?--minutes needs N}"; shift 2 ;;
    --seed) seed="${2:?--seed needs S}"; shift 2 ;;
    --out) out="${2:?--out needs DIR}"; shift 2 ;;
    -h|--help) sed -n '2,40p' "$0"; exit 0 ;;
    *) echo "soak: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done
case "$minutes" in ''|*[!0-9]*) echo "soak: --minutes takes whole minutes" >&2; exit 2 ;; esac
case "$seed" in ''|*[!0-9]*) echo "soak: --seed takes a number" >&2; exit 2 ;; esac
[ "$minutes" -ge 1 ] || { echo "soak: at least one minute" >&2; exit 2; }
[ -n "$out" ] || out="$root/soak-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out" || exit 2
out="$(cd "$out" && pwd)"
# Bash reads a script as it runs: a run of hours goes on from a copy of its
# own, which an edit of scripts/soak.sh meanwhile cannot change under it.
if [ "${SOAK_RUNNING_COPY:-}" != "$out/soak.sh" ]; then
  cp "${BASH_SOURCE[0]}" "$out/soak.sh" || exit 2
  SOAK_ROOT="$root" SOAK_RUNNING_COPY="$out/soak.sh" exec bash "$out/soak.sh" --minutes "$minutes" --seed "$seed" --out "$out"
fi
duration=$((minutes * 60))
sample_every=10
baseline_at=300 # seconds: the sample growth is measured from
rss_allowance_kb=$((20 * 1024))
fd_allowance=4

log() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" | tee -a "$out/soak.log"; }

# ---- build, and a copy of what runs ----
build="${HOME_BUILD_DIR:-$root/build-soak}"
log "building into $build"
if ! HOME_BUILD_DIR="$build" bash "$root/scripts/build.sh" --target zemra zemra-bridge homesim camsim screengrab soakchart \
     >"$out/build.log" 2>&1; then
  tail -30 "$out/build.log" >&2
  echo "soak: the build failed (see $out/build.log)" >&2
  exit 2
fi
bin="$out/bin"
program="$out/program"
rm -rf "$bin" "$program"
mkdir -p "$bin"
for tool in homesim camsim screengrab soakchart; do cp "$build/bin/$tool" "$bin/" || exit 2; done
cp -rL "$build/app" "$program" || exit 2
rm -f "$program/set.txt"

# ---- processes, cleaned up by PID only ----
declare -A pid=()
stopped_camera=""
cleanup() {
  trap - EXIT INT TERM
  [ -n "${ctl:-}" ] && exec {ctl}>&-
  [ -n "$stopped_camera" ] && kill -CONT "${pid[$stopped_camera]}" 2>/dev/null
  local order=(client bridge broker homesim cam0 cam1 cam2 cam3 xvfb) name p
  for name in "${order[@]}"; do
    p="${pid[$name]:-}"
    [ -n "$p" ] && kill -TERM "$p" 2>/dev/null
  done
  for _ in $(seq 1 30); do
    local alive=0
    for name in "${order[@]}"; do
      p="${pid[$name]:-}"
      [ -n "$p" ] && kill -0 "$p" 2>/dev/null && alive=1
    done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for name in "${order[@]}"; do
    p="${pid[$name]:-}"
    [ -n "$p" ] && kill -KILL "$p" 2>/dev/null
  done
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'log "interrupted"; exit 130' INT TERM

is_running() { # pid: alive and not a zombie waiting to be reaped
  local state
  state="$(cut -d')' -f2- "/proc/$1/stat" 2>/dev/null | awk '{print $1}')" || return 1
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

free_port() {
  local p
  for _ in $(seq 1 200); do
    p=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      if ! grep -qi ":$(printf '%04X' "$p") " /proc/net/tcp /proc/net/tcp6 2>/dev/null; then echo "$p"; return 0; fi
    fi
  done
  return 1
}

wait_for_port() { # port tries(0.1 s)
  for _ in $(seq 1 "$2"); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

fail_setup() { log "setup failed: $*"; echo "FAIL: setup: $*" >"$out/summary.txt"; exit 1; }

# The ports are drawn before the seeded script, so they never shift its events.
RANDOM=$$

# The X screen, at the windows' own size.
rm -f "$out/display"
Xvfb -displayfd 3 -screen 0 800x480x24 -nolisten tcp -noreset 3>"$out/display" >"$out/xvfb.log" 2>&1 &
pid[xvfb]=$!
for _ in $(seq 1 100); do [ -s "$out/display" ] && break; sleep 0.1; done
display=":$(head -1 "$out/display" | tr -dc 0-9)"
[ "$display" != ":" ] || fail_setup "Xvfb gave no display number"
export DISPLAY="$display"

# Four cameras on free ports, the demo house pointed at them.
declare -a cam_port cam_args
cam_specs=(
  "730412|730412|0|Living room|"
  "admin|kitchen65|1|Kitchen|--turned"
  "admin|garage66|2|Garage|"
  "admin|nursery67|3|Children's room|"
)
start_camera() { # index [extra camsim arguments]
  local i="$1"; shift
  local user password scene name extra
  IFS='|' read -r user password scene name extra <<<"${cam_specs[$i]}"
  # shellcheck disable=SC2086
  "$bin/camsim" --port "${cam_port[$i]}" --user "$user" --password "$password" --scene "$scene" --name "$name" \
    --size 1280x720 --sub-size 640x360 $extra "$@" >>"$out/camsim$i.log" 2>&1 &
  pid[cam$i]=$!
}
house_edit=()
for i in 0 1 2 3; do
  cam_port[$i]="$(free_port)" || fail_setup "no free port for camera $i"
  start_camera "$i"
  house_edit+=(-e "s/\"port\": 300$i,/\"port\": ${cam_port[$i]},/")
done
sed "${house_edit[@]}" "$root/tools/homesim/demo-home.json" >"$out/house.json"
for i in 0 1 2 3; do
  wait_for_port "${cam_port[$i]}" 100 || fail_setup "camera $i did not start"
done

# The zones an alarm can come from (not the disabled ones), with their group.
mapfile -t zone_lines < <(sed -n 's/.*{"id": \([0-9]*\), "name": "[^"]*", "class": \([0-2]\),.*/\1 \2/p' "$out/house.json")
[ "${#zone_lines[@]}" -gt 0 ] || fail_setup "no zones in the house"

# The demo home server.
"$bin/homesim" --home "$out/house.json" --port 0 --control-port 0 --udp-port 0 --data-dir "$out/homesim-data" \
  >"$out/homesim.log" 2>&1 </dev/null &
pid[homesim]=$!
server_port="" control_port=""
for _ in $(seq 1 100); do
  server_port="$(sed -n 's/^listening \([0-9]*\)$/\1/p' "$out/homesim.log")"
  control_port="$(sed -n 's/^control \([0-9]*\)$/\1/p' "$out/homesim.log")"
  [ -n "$server_port" ] && [ -n "$control_port" ] && break
  sleep 0.1
done
[ -n "$server_port" ] && [ -n "$control_port" ] || fail_setup "homesim did not start: $(cat "$out/homesim.log")"
exec {ctl}<>"/dev/tcp/127.0.0.1/$control_port" || fail_setup "no homesim console"

# The broker, with a configuration of its own.
broker_port="$(free_port)" || fail_setup "no free port for the broker"
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\n' "$broker_port" >"$out/mosquitto.conf"
start_broker() {
  /usr/sbin/mosquitto -c "$out/mosquitto.conf" >>"$out/mosquitto.log" 2>&1 &
  pid[broker]=$!
  wait_for_port "$broker_port" 100
}
start_broker || fail_setup "mosquitto did not start"

ready_count() { grep -c 'admin (.*) is ready' "$out/homesim.log"; }

# The bridge, signed in as the demo's administrator; its password in a file only it reads.
mkdir -p "$out/bridge"
(umask 077; printf 'admin123\n' >"$out/bridge/password")
(cd "$out/bridge" && exec "$program/zemra-bridge" --server "127.0.0.1:$server_port" --user admin \
  --server-password-file "$out/bridge/password" --broker "mqtt://127.0.0.1:$broker_port" \
  --data-dir "$out/bridge/pictures" >"$out/bridge.log" 2>&1 </dev/null) &
pid[bridge]=$!
for _ in $(seq 1 200); do [ "$(ready_count)" -ge 1 ] && break; sleep 0.1; done
[ "$(ready_count)" -ge 1 ] || fail_setup "the bridge did not sign in (see $out/bridge.log)"

# The client, signing in by itself.
cat >"$program/set.txt" <<EOF
[General]
lastip=127.0.0.1
bLockScreen=0
bsave=1
autologin=1
loguser=admin
logpass=admin123
[server]
port=$server_port
[clips]
ready=127.0.0.1
budget=64
EOF
(cd "$program" && QT_QPA_PLATFORM=xcb exec ./zemra >"$out/client.log" 2>&1 </dev/null) &
pid[client]=$!
for _ in $(seq 1 300); do [ "$(ready_count)" -ge 2 ] && break; sleep 0.1; done
[ "$(ready_count)" -ge 2 ] || fail_setup "the client did not sign in (see $out/client.log)"

# The camera view, then its wall (the windows' own 800 x 480 coordinates,
# as the camera wall display test taps them).
click() { xdotool mousemove "$1" "$2" click 1 >/dev/null 2>&1; }
mkdir -p "$out/shots"
sleep 3
click 84 252   # the camera tile of the home window
sleep 4
click 596 442  # "Camera wall"
sleep 8
"$bin/screengrab" "$out/shots/wall-start.png" || log "no screenshot of the wall"
log "client and bridge signed in; the camera wall: $out/shots/wall-start.png"

# ---- the seeded script ----
RANDOM="$seed"
events="$out/events.txt"
{
  renames=("Soak hall" "Soak porch" "Back gate" "Study" "Spare room" "Side door" "Old lamp" "Loft")
  terminals=("COM2:" "COM3:" "192.168.1.80")
  t=20
  notes=0
  while [ "$t" -lt $((duration - 90)) ]; do
    r=$((RANDOM % 100))
    if [ "$r" -lt 30 ]; then
      read -r zone group <<<"${zone_lines[RANDOM % ${#zone_lines[@]}]}"
      echo "$t console alarm $zone"
      # Most end within a minute, a few stay open nearly two.
      open=$((15 + RANDOM % 50))
      [ $((RANDOM % 6)) -eq 0 ] && open=$((60 + RANDOM % 50))
      if [ "$group" -le 1 ] && [ $((RANDOM % 3)) -eq 0 ]; then
        echo "$((t + open)) console arm $group 0"
        echo "$((t + open)) console endalarm $zone"
        echo "$((t + open + 30)) console arm $group 1"
      else
        echo "$((t + open)) console endalarm $zone"
      fi
    elif [ "$r" -lt 42 ]; then
      name="${renames[RANDOM % ${#renames[@]}]}"
      if [ $((RANDOM % 2)) -eq 0 ]; then
        read -r zone _ <<<"${zone_lines[RANDOM % ${#zone_lines[@]}]}"
        echo "$t console rename zone $zone $name"
      else
        category=$((RANDOM % 3))
        case "$category" in 0) number=$((RANDOM % 15)) ;; 1) number=$((RANDOM % 4)) ;; *) number=$((RANDOM % 10)) ;; esac
        echo "$t console rename device $((category * 1000 + number)) $name"
      fi
    elif [ "$r" -lt 54 ]; then
      key="${terminals[RANDOM % ${#terminals[@]}]}"
      echo "$t console terminal $key 0"
      echo "$((t + 20 + RANDOM % 60)) console terminal $key 1"
    elif [ "$r" -lt 72 ]; then
      notes=$((notes + 1))
      echo "$t console log Soak note $notes at $t s"
    elif [ "$r" -lt 88 ]; then
      echo "$t mqtt zemra/light/$((RANDOM % 15))/set $([ $((RANDOM % 2)) -eq 0 ] && echo ON || echo OFF)"
    else
      group=$((RANDOM % 2))
      echo "$t console arm $group $((RANDOM % 2))"
    fi
    t=$((t + 8 + RANDOM % 15))
  done
  # Every connection dropped every three to five minutes.
  t=$((150 + RANDOM % 60))
  while [ "$t" -lt $((duration - 30)) ]; do
    echo "$t console drop"
    t=$((t + 180 + RANDOM % 120))
  done
  # One broker restart, one camera stalled for 30 s, one restarted
  # misbehaving on its first two connections.
  t=$((duration * 45 / 100))
  echo "$t broker-stop"
  echo "$((t + 5)) broker-start"
  t=$((duration * 30 / 100))
  echo "$t camera-stop 2"
  echo "$((t + 30)) camera-continue 2"
  t=$((duration * 60 / 100))
  echo "$t camera-restart 3 --hostile garbage --hostile-connections 2"
} | sort -s -n -k1,1 >"$events"
mapfile -t event_lines <"$events"
log "$(wc -l <"$events") events drawn from seed $seed over $minutes minutes: $events"

# ---- running it ----
alarms=0 drops=0 broker_restarts=0 camera_stalls=0 camera_restarts=0 mqtt_commands=0 console_errors=0
broker_down=0
failure=""

console() { # command: one answer line, or an error when homesim does not answer
  local answer=""
  printf '%s\n' "$*" >&"$ctl" 2>/dev/null || { echo "error (no console)"; return 1; }
  IFS= read -r -t 10 answer <&"$ctl" || { echo "error (no answer)"; return 1; }
  echo "$answer"
}

run_event() { # seconds kind arguments...
  local at="$1" kind="$2"; shift 2
  local answer=""
  case "$kind" in
    console)
      answer="$(console "$@")"
      case "$answer" in
        ok*) case "$1" in alarm) alarms=$((alarms + 1)) ;; drop) drops=$((drops + 1)) ;; esac ;;
        *) console_errors=$((console_errors + 1)) ;;
      esac ;;
    mqtt)
      if mosquitto_pub -h 127.0.0.1 -p "$broker_port" -t "$1" -m "$2" >/dev/null 2>&1; then
        answer="published"; mqtt_commands=$((mqtt_commands + 1))
      else
        answer="not published"
      fi ;;
    broker-stop)
      broker_down=1
      kill -TERM "${pid[broker]}" 2>/dev/null
      wait "${pid[broker]}" 2>/dev/null
      answer="broker stopped" ;;
    broker-start)
      if start_broker; then answer="broker started (pid ${pid[broker]})"; broker_restarts=$((broker_restarts + 1))
      else answer="broker did not start"; fi
      broker_down=0 ;;
    camera-stop)
      kill -STOP "${pid[cam$1]}" && stopped_camera="cam$1"
      camera_stalls=$((camera_stalls + 1))
      answer="camera $1 stalled" ;;
    camera-continue)
      kill -CONT "${pid[cam$1]}"; stopped_camera=""
      answer="camera $1 goes on" ;;
    camera-restart)
      local i="$1" options=("${@:2}")
      kill -TERM "${pid[cam$i]}" 2>/dev/null
      wait "${pid[cam$i]}" 2>/dev/null
      start_camera "$i" "${options[@]}"
      wait_for_port "${cam_port[$i]}" 100
      camera_restarts=$((camera_restarts + 1))
      answer="camera $i restarted with ${options[*]} (pid ${pid[cam$i]})" ;;
  esac
  printf '%5d %s %s -> %s\n' "$at" "$kind" "$*" "$answer" >>"$out/events.log"
}

clk="$(getconf CLK_TCK)"
declare -A last_ticks=() last_time=()
now() { local t="$EPOCHREALTIME"; echo "${t/./}"; } # microseconds
cpu_ticks() { # pid
  local rest
  rest="$(cut -d')' -f2- "/proc/$1/stat" 2>/dev/null)" || return 1
  # shellcheck disable=SC2086
  set -- $rest
  echo $(( ${12} + ${13} ))
}
csv="$out/soak.csv"
echo "seconds,program,rss_kb,cpu_percent,fds,threads" >"$csv"
sample() { # seconds
  local name p ticks t rss threads fds cpu
  for name in client bridge; do
    p="${pid[$name]}"
    ticks="$(cpu_ticks "$p")" || continue
    t="$(now)"
    rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status" 2>/dev/null)"
    threads="$(awk '/^Threads:/ {print $2}' "/proc/$p/status" 2>/dev/null)"
    fds="$(find "/proc/$p/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)"
    [ -n "$rss" ] && [ -n "$threads" ] || continue
    cpu="$(awk -v d="$((ticks - last_ticks[$name]))" -v clk="$clk" -v us="$((t - last_time[$name]))" \
      'BEGIN { printf "%.1f", (us > 0 ? 100 * d / clk / (us / 1e6) : 0) }')"
    last_ticks[$name]="$ticks"; last_time[$name]="$t"
    echo "$1,$name,$rss,$cpu,$fds,$threads" >>"$csv"
  done
}

check_alive() { # sets failure when something of the run is gone
  local name status
  for name in client bridge homesim xvfb cam0 cam1 cam2 cam3 broker; do
    [ "$name" = broker ] && [ "$broker_down" = 1 ] && continue
    is_running "${pid[$name]}" && continue
    wait "${pid[$name]}" 2>/dev/null
    status=$?
    case "$name" in
      client) failure="the client (zemra) died, exit status $status (see $out/client.log)" ;;
      bridge) failure="the bridge died, exit status $status (see $out/bridge.log)" ;;
      *) failure="$name of the run died, exit status $status" ;;
    esac
    return 1
  done
  return 0
}

for name in client bridge; do
  last_ticks[$name]="$(cpu_ticks "${pid[$name]}")"
  last_time[$name]="$(now)"
done
start_us="$(now)"
next_event=0
next_sample=0
next_shot=300
log "soak running for $minutes minutes (client pid ${pid[client]}, bridge pid ${pid[bridge]}; samples in $csv)"
while :; do
  elapsed=$(( ($(now) - start_us) / 1000000 ))
  while [ "$next_event" -lt "${#event_lines[@]}" ]; do
    read -r at kind rest <<<"${event_lines[$next_event]}"
    [ "$at" -le "$elapsed" ] || break
    [ "$at" -le "$duration" ] || break
    # shellcheck disable=SC2086
    run_event "$at" "$kind" $rest
    next_event=$((next_event + 1))
  done
  if ! check_alive; then
    log "FAIL: $failure"
    sample "$elapsed"
    break
  fi
  if [ "$elapsed" -ge "$next_sample" ]; then
    sample "$next_sample"
    next_sample=$((next_sample + sample_every))
  fi
  if [ "$elapsed" -ge "$next_shot" ]; then
    "$bin/screengrab" "$out/shots/wall-$(printf '%03d' $((next_shot / 60)))min.png" 2>/dev/null
    next_shot=$((next_shot + 600))
  fi
  [ "$next_sample" -gt "$duration" ] && break
  sleep 0.5
done
"$bin/screengrab" "$out/shots/wall-end.png" 2>/dev/null

# ---- verdict ----
"$bin/soakchart" "$csv" "$out/soak.png" "Soak run: $minutes min, seed $seed" 2>>"$out/soak.log" \
  || log "no chart drawn"

verdict="$(awk -F, -v base="$baseline_at" -v dur="$duration" -v rssmax="$rss_allowance_kb" -v fdmore="$fd_allowance" '
  NR == 1 { next }
  {
    p = $2; n[p]++; t[p, n[p]] = $1; rss[p, n[p]] = $3; cpu[p, n[p]] = $4; fd[p, n[p]] = $5; th[p, n[p]] = $6
    if (!(p in order)) { order[p] = ++programs; names[programs] = p }
  }
  END {
    bad = ""
    for (k = 1; k <= programs; k++) {
      p = names[k]; m = n[p]
      b = 0; for (i = 1; i <= m; i++) if (t[p, i] >= base) { b = i; break }
      maxrss = 0; sumcpu = 0
      for (i = 1; i <= m; i++) { if (rss[p, i] > maxrss) maxrss = rss[p, i]; sumcpu += cpu[p, i] }
      last = 0; for (i = m; i >= 1 && i > m - 3; i--) if (rss[p, i] > last) last = rss[p, i]
      printf "%-7s RSS MB start %.1f, 5 min %s, end %.1f, max %.1f; mean CPU %.1f%%; fds %d -> %d; threads %d -> %d\n", \
        p, rss[p, 1] / 1024, b ? sprintf("%.1f", rss[p, b] / 1024) : "-", rss[p, m] / 1024, maxrss / 1024, \
        sumcpu / m, fd[p, 1], fd[p, m], th[p, 1], th[p, m]
      if (!b || t[p, m] < base + 120) { printf "%-7s too short a run for the growth checks\n", p; continue }
      if (last - rss[p, b] > rssmax)
        bad = bad sprintf("%s resident memory grew %.1f MB after 5 minutes (%.1f -> %.1f MB, allowed 20). ", \
          p, (last - rss[p, b]) / 1024, rss[p, b] / 1024, last / 1024)
      lowfd = -1
      for (i = 1; i <= m; i++) if (t[p, i] >= t[p, m] * 0.75 && (lowfd < 0 || fd[p, i] < lowfd)) lowfd = fd[p, i]
      if (lowfd > fd[p, b] + fdmore)
        bad = bad sprintf("%s descriptors grew: never below %d in the last quarter, %d at 5 minutes (allowed +%d). ", \
          p, lowfd, fd[p, b], fdmore)
    }
    if (bad != "") print "FAIL: " bad
  }' "$csv")"

{
  echo "Soak run: $minutes minutes, seed $seed, $(date)"
  echo "$verdict"
  echo "events: $alarms alarms, $drops connection drops, $broker_restarts broker restarts, $camera_stalls camera stalls," \
       "$camera_restarts camera restarts, $mqtt_commands MQTT commands, $console_errors console errors"
  echo "alarm clips: $(find "$program/clips" -name 'p*.mp4' 2>/dev/null | wc -l) kept in $program/clips" \
       "($(du -sm "$program/clips" 2>/dev/null | cut -f1) MB, budget 64 MB)"
  if [ -n "$failure" ]; then echo "FAIL: $failure"; fi
  if [ -n "$failure" ] || grep -q '^FAIL' <<<"$verdict"; then echo "result: FAIL"; else echo "result: PASS"; fi
  echo "samples $csv, chart $out/soak.png, screenshots $out/shots, events $out/events.log"
} >"$out/summary.txt"
cat "$out/summary.txt"
grep -q '^result: PASS' "$out/summary.txt"

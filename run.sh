#!/usr/bin/env bash
# Builds the client (installing what is missing) and starts it from its program
# folder, against the bundled demo home: the demo home server (homesim) with the
# demo house and a camera simulator (camsim) for each of its four IP cameras.
#
#   ./run.sh                      demo home on this machine
#   ./run.sh --server HOST[:PORT] a real home server instead (no demo servers)
#   ./run.sh --bridge             the demo home, and also an MQTT broker and the
#                                 bridge (zemra-bridge) publishing the house on it
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${HOME_BUILD_DIR:-$root/build}"

server=""
bridge=0
client_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --server) server="${2:?--server needs HOST[:PORT]}"; shift 2 ;;
    --server=*) server="${1#--server=}"; shift ;;
    --bridge) bridge=1; shift ;;
    *) client_args+=("$1"); shift ;;
  esac
done

if [ "$bridge" = 1 ] && [ -n "$server" ]; then
  echo "--bridge runs with the demo house only; for a real home server run zemra-bridge itself (see README)." >&2
  exit 2
fi

bash "$root/scripts/build.sh"

app="$build/app"
settings="$app/set.txt"

# Writes one key of the program's settings file (INI form, as the client reads it).
set_key() { # group key value
  local tmp
  tmp="$(mktemp)"
  touch "$settings"
  awk -v group="[$1]" -v key="$2" -v value="$3" '
    function emit() { if (!done) { print key "=" value; done = 1 } }
    $0 == group { print; insection = 1; seen = 1; next }
    /^\[/ { if (insection) emit(); insection = 0 }
    insection && index($0, key "=") == 1 { emit(); next }
    { print }
    END { if (insection) emit(); else if (!seen) { print group; print key "=" value } }
  ' "$settings" >"$tmp"
  mv "$tmp" "$settings"
}

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM

if [ -n "$server" ]; then
  host="${server%%:*}"
  port=0
  [ "$host" != "$server" ] && port="${server##*:}"
  set_key General lastip "$host"
  set_key server port "$port"
  echo "Client pointed at $host (port ${port/#0/11000})."
else
  # The demo house's four IP cameras, each a camsim with its own scene and
  # name, a 1280x720 main stream and a 640x360 sub-stream. The client reaches
  # 127.0.0.1:3000 at its own address and the three on the house's network
  # (192.168.1.65 to .67) through the server's address, at their ports.
  while IFS='|' read -r cam_port cam_user cam_password cam_scene cam_name cam_extra; do
    # shellcheck disable=SC2086
    "$build/bin/camsim" --port "$cam_port" --user "$cam_user" --password "$cam_password" --scene "$cam_scene" \
      --name "$cam_name" --size 1280x720 --sub-size 640x360 $cam_extra >/dev/null 2>&1 &
    pids+=($!)
  done <<'CAMERAS'
3000|730412|730412|0|Living room|
3001|admin|kitchen65|1|Kitchen|--turned
3002|admin|garage66|2|Garage|
3003|admin|nursery67|3|Children's room|
CAMERAS
  log="$(mktemp)"
  "$build/bin/homesim" --port 0 --control-port 0 >"$log" 2>&1 &
  pids+=($!)
  port=""
  for _ in $(seq 1 100); do
    port="$(sed -n 's/^listening \([0-9]*\)$/\1/p' "$log")"
    [ -n "$port" ] && break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "The demo home server did not start:" >&2; cat "$log" >&2; exit 1
  fi
  # Where scripts/demo-console.sh finds the demo server's console.
  sed -n 's/^control \([0-9]*\)$/\1/p' "$log" >"$build/homesim-control-port"
  set_key General lastip 127.0.0.1
  set_key server port "$port"
  # The living-room camera (also the hall's, zone 4) is kept recording
  # ready: an alarm's clip in app/clips/ begins with the seconds before it.
  set_key clips ready 127.0.0.1
  # The demo exports alarm snapshots here, as to a storage card.
  mkdir -p "$build/card"
  set_key General cardfolder "$build/card"
  echo "Demo home server listening on 127.0.0.1:$port."
  echo "Demo users: admin / admin123 (administrator), guest / guest (guest), bob / bob123 (disabled)."
  echo "Its console, from another terminal: scripts/demo-console.sh 'alarm 4' (an alarm in zone 5; 'help' lists the commands)."
  echo "Alarm records export their snapshots to $build/card (standing in for a storage card)."
  echo "Alarm clips of the zones' cameras go to $app/clips (127.0.0.1 kept recording ready: 'alarm 4' records one)."

  if [ "$bridge" = 1 ]; then
    # A broker of the demo's own on a free loopback port, and the bridge
    # signed in to the demo house as its administrator.
    broker_port=""
    for p in $(seq 18830 18899); do
      if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then broker_port="$p"; break; fi
    done
    if [ -z "$broker_port" ]; then
      echo "No free port for the demo broker." >&2; exit 1
    fi
    bridge_dir="$(mktemp -d)"
    printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\n' "$broker_port" >"$bridge_dir/mosquitto.conf"
    /usr/sbin/mosquitto -c "$bridge_dir/mosquitto.conf" >"$bridge_dir/mosquitto.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 50); do
      (exec 3<>"/dev/tcp/127.0.0.1/$broker_port") 2>/dev/null && break
      sleep 0.1
    done
    # The password reaches the bridge in a file only it reads, never as an argument.
    (umask 077; printf 'admin123\n' >"$bridge_dir/password")
    # Run in its own folder, where no bridge.ini of anyone else's is read.
    (cd "$bridge_dir" && exec "$app/zemra-bridge" --server "127.0.0.1:$port" --user admin \
      --server-password-file "$bridge_dir/password" --broker "mqtt://127.0.0.1:$broker_port" \
      --data-dir "$bridge_dir/pictures" >"$bridge_dir/bridge.log" 2>&1) &
    pids+=($!)
    echo "MQTT broker on 127.0.0.1:$broker_port with the bridge publishing the demo house (log: $bridge_dir/bridge.log)."
    echo "Watch it:          mosquitto_sub -h 127.0.0.1 -p $broker_port -t '#' -v"
    echo "Switch a light:    mosquitto_pub -h 127.0.0.1 -p $broker_port -t zemra/light/0/set -m ON"
    echo "Home Assistant:    add the MQTT integration with broker 127.0.0.1, port $broker_port; the house's"
    echo "                   rooms appear as devices by discovery (prefix homeassistant)."
  fi
fi

status=0
( cd "$app" && ./zemra "${client_args[@]}" ) || status=$?
exit "$status"

#!/usr/bin/env bash
# Hears the loudspeaker on a real sound server: starts PulseAudio of its own
# with a null sink, plays the astable C 100 nF, R1 = R2 = 1 kΩ and records the
# sink's monitor (the frequency within 1 % of the calculated), then the slow
# one of the README (a click with each switch of the output, within 50 ms),
# then Listen in its Waveforms window (two seconds, the pitch within 220 to
# 880 Hz), then many changes while it runs (the program lives, no cut into
# silence, no burst, the pitch exact afterwards); runs with no server at all
# (the message) and takes the server away during a run (the program goes on,
# says so, and F9 opens a fresh output once a server is back).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing pulseaudio pulseaudio-utils python3-numpy
build --target kelvarin_soundcheck

WORK="$(mktemp -d)"
SERVER_PID=
cleanup() {
    [[ -n "$SERVER_PID" ]] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

cd "$BUILD"
export QT_QPA_PLATFORM=offscreen
PYTHON=/usr/bin/python3
CHECK="$ROOT/scripts/sound_check.py"

echo "== no sound server"
PULSE_SERVER="unix:$WORK/nobody-listens" ./kelvarin_soundcheck nosound "$WORK/nosound.log"
grep -q "^message .* No sound output is available$" "$WORK/nosound.log" || {
    cat "$WORK/nosound.log"
    echo "FAIL: no message that there is no sound output"
    exit 1
}
echo "the loudspeaker says: No sound output is available"

echo "== a sound server with a null sink"
# A server of this script's own, on a socket of its own, whoever runs it
# (root included): no configuration read, no session bus, nobody else's sound.
export PULSE_RUNTIME_PATH="$WORK/runtime" PULSE_STATE_PATH="$WORK/state" HOME="$WORK"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --use-pid-file=no --log-target=stderr \
    --log-level=error --enable-memfd=no \
    --load="module-null-sink sink_name=kelvarin rate=48000 channels=1" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse.socket" &
SERVER_PID=$!
export PULSE_SERVER="unix:$WORK/pulse.socket"
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink kelvarin

# Records while the driver plays; the recorder stamps each sample with the wall clock.
play() {
    local mode=$1 seconds=$2
    "$PYTHON" "$CHECK" record kelvarin.monitor "$seconds" "$WORK/$mode.npz" &
    local recorder=$!
    for _ in $(seq 100); do
        [[ -e "$WORK/$mode.npz.ready" ]] && break
        sleep 0.1
    done
    ./kelvarin_soundcheck "$mode" "$WORK/$mode.log"
    wait "$recorder"
    "$PYTHON" "$CHECK" "$mode" "$WORK/$mode.npz" "$WORK/$mode.log"
}

echo "== C 100 nF, R1 = R2 = 1 kΩ: a tone"
play tone 7
echo "== C 10 µF, R1 1 kΩ, R2 10 kΩ: clicks"
play clicks 8
echo "== Listen to the trace of the slow oscillator"
play listen 8
echo "== 36 changes while it runs: tone and clicks, time scales, Start and Stop, F9"
play stress 22
echo "== the server goes away during a run"
./kelvarin_soundcheck lost "$WORK/lost.log" &
DRIVER=$!
for _ in $(seq 100); do
    grep -q "^start" "$WORK/lost.log" 2>/dev/null && break
    sleep 0.1
done
sleep 1
kill "$SERVER_PID"
wait "$SERVER_PID" 2>/dev/null || true
SERVER_PID=
wait "$DRIVER" || { echo "FAIL: the program did not go on without its sound server"; exit 1; }
# The run went on to its Stop, with the loudspeaker's mark taken off.
grep -q "^stop .* 0$" "$WORK/lost.log" || {
    cat "$WORK/lost.log"
    echo "FAIL: the loudspeaker is still marked on without a server"
    exit 1
}
echo "the run went on, the loudspeaker switched itself off"
echo "check-sound: all passed"

# What the scripts that run the real program in a real window share. They set `work` to a folder of their own, and the
# program's output goes to "$work/log".

fail() {
  echo "FAILED: $1"
  [ ! -f "$work/log" ] || tail -n 20 "$work/log" | cut -c 1-300
  exit 1
}

# Tries a command for up to a minute.
await() {
  for _ in $(seq 120); do
    "$@" && return
    sleep 0.5
  done
  fail "waited in vain for: $*"
}

logged() { grep -q "$1" "$work/log"; }

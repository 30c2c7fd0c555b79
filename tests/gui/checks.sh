# Shared by the shell scripts under Wine (sourced): polling with a time limit,
# one line per check, probe.exe, starting and ending Velmora.exe, and the
# mouse and keys of a user (xdotool in Wine's virtual desktop). The caller
# sets probe_exe, failures=0 and pid= (and cal_exe for the page checks).

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
cal() { wine "$cal_exe" "$@" 2>/dev/null | tr -d '\r'; }
# The window's page is the one velmora-cal.exe composes for MONTH YEAR.
page_is() { [ "$(probe page)" = "$(cal --json "$1" "$2")" ]; }
page_becomes() { poll 10 page_is "$1" "$2"; }

source "$(dirname "${BASH_SOURCE[0]}")/../polling.sh"
state_has() { probe state | grep -q -- "$1"; }

# start EXE: starts Velmora.exe (its pid in pid) and waits for its window.
start() {
  wine "$1" >/dev/null 2>&1 &
  pid=$!
  poll 30 state_has shown=1
}
# Waits for the program started last to end; its exit code must be 0.
ends_with_0() {
  poll 20 not kill -0 "$pid" || return 1
  wait "$pid"
}

# --- as a user: xdotool in the virtual desktop ---------------------------------
centre_of() {
  local x y w h
  read -r x y w h < <(probe rect "$1")
  echo $((x + w / 2)) $((y + h / 2))
}
click() { xdotool mousemove "$1" "$2" click 1; }
keys() { xdotool key --delay 30 "$@"; }
# Types a year into the edit (clicked, emptied) and ends with a key, if one
# is given.
type_year() {
  click $(centre_of edit)
  keys End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 30 "$1"
  [ $# -lt 2 ] || keys "$2"
}
year_is() { state_has "year=$1\$"; }
menu_open() { probe rect menu | grep -q .; }
# Opens the icon's menu and clicks item N (0 show or hide, 1 about, 2 exit;
# the separators between them are 8 pixels high, the items 18). The mouse,
# not the keyboard: while every window of the program is hidden, Wine leaves
# the keyboard with its own desktop.
tray_menu() {
  click_tray 3
  poll 10 menu_open || return 1
  local x y w h
  read -r x y w h < <(probe rect menu)
  xdotool mousemove $((x + w / 2)) $((y + 11 + 26 * $1)) click 1
}
click_tray() {
  local x y
  read -r x y < <(centre_of tray)
  xdotool mousemove "$x" "$y" click "$1"
}

# --- a console: tmux -----------------------------------------------------------
# Wine bridges its console to the terminal it runs in, so a program run inside
# tmux shows what a Windows console would, and capture-pane reads the screen.
# in_console SECONDS COMMAND...: runs the command in a detached tmux session of
# 200x60 cells on a server of its own (UTF-8, this environment), waits for the
# end marker and a still screen with a time limit, prints the screen above the
# marker (trailing blanks trimmed; with CONSOLE_ESCAPES=1 the colours as escape
# sequences) and returns the command's exit code, or 124 when time is up.
in_console() {
  local limit=$1; shift
  local server="velmora-$$-$RANDOM" command
  printf -v command '%q ' "$@"
  tmux -L "$server" -f /dev/null -u new-session -d -x 200 -y 60 \
    "$command; echo __END__\$?; exec sleep $((limit + 60))" || return 125
  local end=$((SECONDS + limit)) screen
  local capture=(tmux -L "$server" capture-pane -p -S -)
  [ "${CONSOLE_ESCAPES:-}" = 1 ] && capture+=(-e)
  # Wine's console host may still be drawing when the shell prints the
  # marker: the screen counts once two reads a little apart agree.
  local previous=
  until screen=$("${capture[@]}" 2>/dev/null) && grep -q '__END__[0-9]' <<<"$screen" &&
        [ "$screen" = "$previous" ]; do
    if [ $SECONDS -ge $end ]; then
      tmux -L "$server" kill-server 2>/dev/null
      return 124
    fi
    previous=$screen
    sleep 0.2
  done
  tmux -L "$server" kill-server 2>/dev/null
  sed -n '/__END__[0-9]/q;p' <<<"$screen" | sed 's/[[:space:]]*$//'
  return "$(grep -o '__END__[0-9]*' <<<"$screen" | head -1 | cut -c8-)"
}

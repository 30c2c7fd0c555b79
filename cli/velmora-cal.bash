# bash completion for velmora-cal: its options; the month numbers where a
# month is taken (the first operand of a page, --json MONTH YEAR, and --lunar
# YEAR MONTH, where L1..L12 name the leap months as well). It needs nothing of
# the bash-completion package.
# Installed as share/bash-completion/completions/velmora-cal.

_velmora_cal() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local options="--json --data --events --day --lunar --festivals --ics --anniversary --accuracy --summary --next-day --help --version"
  local months="1 2 3 4 5 6 7 8 9 10 11 12"
  COMPREPLY=()
  # After "--" every word is an operand.
  local i command=
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      --) return 0 ;;
      --data | --events | --day | --lunar | --festivals | --ics | --anniversary | --accuracy) command=${COMP_WORDS[i]} ;;
    esac
  done
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return 0
  fi
  local prev=${COMP_WORDS[COMP_CWORD - 1]} before=
  ((COMP_CWORD >= 2)) && before=${COMP_WORDS[COMP_CWORD - 2]}
  if [[ $before == --lunar ]]; then
    COMPREPLY=($(compgen -W "$months L1 L2 L3 L4 L5 L6 L7 L8 L9 L10 L11 L12" -- "$cur"))
  elif [[ -z $command ]] && { [[ $prev == --json ]] || ((COMP_CWORD == 1)); }; then
    COMPREPLY=($(compgen -W "$months" -- "$cur"))
  fi
  return 0
}
complete -F _velmora_cal velmora-cal velmora-cal.exe

# Bash completion for gammalune: the options, the note names (letters and
# solfège), the mode and scale names, a file name after --midi and
# --partition. Installed as
# share/bash-completion/completions/gammalune.

_gammalune() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  local options='--gamme --degres --accords --clavier --manche --solfege
    --json --midi --partition --trouver --transposer --help --version'
  local notes='C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B
    do do# réb ré ré# mib mi fa fa# solb sol sol# lab la la# sib si'
  # Each name once; the scales of two words also by their second word,
  # which completes after the first.
  local modes='majeur mineur dorien locrien lydien mixolydien phrygien ionien
    éolien major minor ionian aeolian dorian locrian lydian mixolydian
    phrygian blues'
  local scales=('mineur harmonique' 'locrien 6' 'ionien augmenté'
    'dorien #4' 'phrygien dominant' 'lydien #2' 'ultralocrien'
    'mineur mélodique' 'dorien b2' 'lydien augmenté' 'lydien dominant'
    'mixolydien b6' 'locrien #2' 'altéré' 'pentatonique majeure'
    'pentatonique mineure' 'blues majeur')

  if [[ $prev == --midi || $prev == --partition ]]; then
    compopt -o filenames 2> /dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return
  fi
  # The chords of --trouver and --transposer are the user's own.
  local i operands=0 options_end=
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      --trouver | --transposer) [[ -z $options_end ]] && return ;;
      --midi | --partition) [[ -z $options_end ]] && i=$((i + 1)) ;;
      --) options_end=1 ;;
      -?*) [[ -n $options_end ]] && operands=$((operands + 1)) ;;
      *) operands=$((operands + 1)) ;;
    esac
  done
  if [[ $cur == -* && -z $options_end ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  if ((operands == 0)); then
    mapfile -t COMPREPLY < <(compgen -W "$notes" -- "$cur")
    return
  fi
  # The second word of a scale of two: "mineur h" gives "harmonique".
  local scale second=()
  for scale in "${scales[@]}"; do
    [[ $scale == "$prev "* ]] && second+=("${scale#* }")
  done
  if ((${#second[@]})); then
    for scale in "${second[@]}"; do
      [[ $scale == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$scale")")
    done
    return
  fi
  # A name, or a scale of two words as one: its blank escaped, or within
  # the quotes that the word opens ('mineur h gives 'mineur harmonique').
  local quote=${cur:0:1}
  if [[ $quote == "'" || $quote == '"' ]]; then
    for scale in "${scales[@]}"; do
      [[ $scale == "${cur:1}"* ]] && COMPREPLY+=("$quote$scale$quote")
    done
    return
  fi
  mapfile -t COMPREPLY < <(compgen -W "$modes" -- "$cur")
  for scale in "${scales[@]}"; do
    [[ $scale == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$scale")")
  done
}

complete -F _gammalune gammalune

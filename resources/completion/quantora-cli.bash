# bash completion for quantora-cli: commands, options, category names and unit names.

# The word as the user means it, without the quoting typed so far.
_quantora_cli_unquote() {
    local word=$1
    case $word in
        \'*) word=${word#\'}; word=${word%\'} ;;
        \"*) word=${word#\"}; word=${word%\"} ;;
        *) word=$(printf '%s' "$word" | sed 's/\\\(.\)/\1/g') ;;
    esac
    printf '%s' "$word"
}

# Offers the lines of standard input that start with the current word, quoted for the shell.
_quantora_cli_offer() {
    local prefix=$1 line
    while IFS= read -r line; do
        [[ $line == "$prefix"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done
}

# Every unit name of every category, once: the catalogue dump without its category headings
# (the line after each blank line) and its totals.
_quantora_cli_all_units() {
    "$@" dump 2>/dev/null | tr -d '\r' |
        awk 'NF == 0 { heading = 1; next } heading { heading = 0; next } !/^Total (Categories|Units) +=/' |
        sort -u
}

_quantora_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]}
    COMPREPLY=()

    case $prev in
        --format) COMPREPLY=($(compgen -W 'auto scientific fixed thousands' -- "$cur")); return ;;
        --pressure-in | --pressure-out) COMPREPLY=($(compgen -W 'absolute gauge' -- "$cur")); return ;;
        --precision) COMPREPLY=($(compgen -W '0 1 2 3 4 5 6 7 8 9' -- "$cur")); return ;;
        --settings) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --decimal-char | --thousands-char) return ;;
    esac
    if [[ $cur == --* ]]; then
        COMPREPLY=($(compgen -W '--format --precision --decimal-char --thousands-char
            --pressure-in --pressure-out --sort-units --no-sort-units --settings --values
            --compound --inch-fractions --help --version --' -- "$cur"))
        return
    fi

    # The command and its arguments so far; a settings file also serves the lists offered.
    local -a positional=() settings=()
    local i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --settings) settings=(--settings "$(_quantora_cli_unquote "${COMP_WORDS[i + 1]}")"); ((i++)) ;;
            --format | --precision | --decimal-char | --thousands-char | --pressure-in | --pressure-out) ((i++)) ;;
            --*) ;;
            *) positional+=("$(_quantora_cli_unquote "$word")") ;;
        esac
    done

    local typed
    typed=$(_quantora_cli_unquote "$cur")
    local command=${positional[0]-}
    case $command in
        '' | convert | table | batch | units | categories | dump | eval) ;;
        *)
            # The short form: INPUT FROM [to|in] TO, units of any category.
            if [[ ${#positional[@]} == 1 || ${#positional[@]} == 2 ||
                (${#positional[@]} == 3 && ${positional[2]} =~ ^(to|in)$) ]]; then
                _quantora_cli_offer "$typed" < <(_quantora_cli_all_units "$program" "${settings[@]}")
            fi
            return
            ;;
    esac
    case ${#positional[@]} in
        0)
            COMPREPLY=($(compgen -W 'convert table batch units categories dump eval' -- "$cur"))
            ;;
        1)
            case $command in
                convert | table | units)
                    _quantora_cli_offer "$typed" < <("$program" "${settings[@]}" categories 2>/dev/null) ;;
            esac
            ;;
        2 | 3)
            # convert CATEGORY FROM TO INPUT, table CATEGORY FROM INPUT
            if [[ $command == convert || ($command == table && ${#positional[@]} == 2) ]]; then
                _quantora_cli_offer "$typed" < <("$program" "${settings[@]}" units "${positional[1]}" 2>/dev/null)
            fi
            ;;
    esac
}

complete -F _quantora_cli quantora-cli

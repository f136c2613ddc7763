# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for quantora-cli: commands, options, category names and unit names.

# The commands and options of quantora-cli, and the options that take a value (the completion
# test holds them to the program's tables).
_quantora_cli_commands='convert table batch units categories dump eval info'
_quantora_cli_options='--format --precision --decimal-char --thousands-char --pressure-in
    --pressure-out --sort-units --no-sort-units --compound --inch-fractions --settings --values
    --help --version --'
_quantora_cli_value_options='--format --precision --decimal-char --thousands-char --pressure-in
    --pressure-out --settings'

# Whether $1 is one of the words of the list $2.
_quantora_cli_among() {
    local word
    for word in $2; do
        [[ $word == "$1" ]] && return 0
    done
    return 1
}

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

# Offers the lines of standard input that start with the current word, written so that the word
# stays valid: inside an open quote the shell keeps the quote and closes it, so a name goes in as it
# is (with what a double quote must escape); otherwise it is quoted for the shell.
_quantora_cli_offer() {
    local prefix=$1 quote=$2 line
    while IFS= read -r line; do
        [[ $line == "$prefix"* ]] || continue
        case $quote in
            \') COMPREPLY+=("$line") ;;
            \") COMPREPLY+=("$(printf '%s' "$line" | sed 's/[\\"$`]/\\&/g')") ;;
            *) COMPREPLY+=("$(printf '%q' "$line")") ;;
        esac
    done
}

# Every unit name of every category, once: the catalogue dump without its category headings
# (the line after each blank line) and its totals.
_quantora_cli_all_units() {
    "$@" dump 2>/dev/null | tr -d '\r' |
        awk 'NF == 0 { heading = 1; next } heading { heading = 0; next } !/^Total (Categories|Units) +=/' |
        sort -u
}

# The units of the one category that holds unit $2 (name or symbol), or every unit when none or
# several do. $1 is the program with its settings options.
_quantora_cli_units_beside() {
    local -a program=("${@:1:$#-1}")
    local from=${!#} names
    if names=$("${program[@]}" table "$from" 0 2>/dev/null) || [[ -n $names ]]; then
        printf '%s\n' "$names" | cut -f1
    else
        _quantora_cli_all_units "${program[@]}"
    fi
}

# The values of an option that takes one from a list.
_quantora_cli_values() {
    case $1 in
        --format) echo 'auto scientific fixed thousands' ;;
        --pressure-in | --pressure-out) echo 'absolute gauge' ;;
        --precision) echo '0 1 2 3 4 5 6 7 8 9' ;;
    esac
}

_quantora_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]}
    COMPREPLY=()

    # "--format=sc": one word, or three when "=" breaks words (as it does by default).
    local option='' value=$cur joined=''
    if [[ $cur == --*=* ]]; then
        option=${cur%%=*} value=${cur#*=} joined=$option=
    elif [[ $cur == = && $prev == --* ]]; then
        option=$prev value=''
    elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    else
        option=$prev
    fi
    case $option in
        --format | --pressure-in | --pressure-out | --precision)
            local choice
            for choice in $(_quantora_cli_values "$option"); do
                [[ $choice == "$value"* ]] && COMPREPLY+=("$joined$choice")
            done
            return ;;
        --settings)
            compopt -o filenames 2>/dev/null
            local file
            while IFS= read -r file; do COMPREPLY+=("$joined$file"); done < <(compgen -f -- "$value")
            return ;;
    esac
    # A value of no list (a character) is the user's own.
    _quantora_cli_among "$option" "$_quantora_cli_value_options" && return
    if [[ $cur == --* ]]; then
        COMPREPLY=($(compgen -W "$_quantora_cli_options" -- "$cur"))
        return
    fi

    # The command and its arguments so far; a settings file also serves the lists offered.
    local -a positional=() settings=()
    local i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        [[ ${COMP_WORDS[i + 1]-} == = ]] && [[ $word == --* ]] && word=$word= && ((i++))
        case $word in
            --settings) settings=(--settings "$(_quantora_cli_unquote "${COMP_WORDS[i + 1]}")"); ((i++)) ;;
            --settings=*)
                [[ $word == --settings= ]] && word=$word${COMP_WORDS[i + 1]} && ((i++))
                settings=(--settings "$(_quantora_cli_unquote "${word#--settings=}")") ;;
            --*=) ((i++)) ;;
            --*) _quantora_cli_among "$word" "$_quantora_cli_value_options" && ((i++)) ;;
            *) positional+=("$(_quantora_cli_unquote "$word")") ;;
        esac
    done

    local typed quote=''
    typed=$(_quantora_cli_unquote "$cur")
    [[ $cur == [\'\"]* ]] && quote=${cur:0:1}
    local -a cli=("$program" "${settings[@]}")
    local command=${positional[0]-}
    if [[ -n $command ]] && ! _quantora_cli_among "$command" "$_quantora_cli_commands"; then
        # The short form: INPUT FROM [to|in] TO, units of any category; TO beside FROM.
        if [[ ${#positional[@]} == 1 ]]; then
            _quantora_cli_offer "$typed" "$quote" < <(_quantora_cli_all_units "${cli[@]}")
        elif [[ ${#positional[@]} == 2 || (${#positional[@]} == 3 && ${positional[2]} =~ ^(to|in)$) ]]; then
            _quantora_cli_offer "$typed" "$quote" < <(_quantora_cli_units_beside "${cli[@]}" "${positional[1]}")
        fi
        return
    fi
    case ${#positional[@]} in
        0)
            COMPREPLY=($(compgen -W "$_quantora_cli_commands" -- "$cur"))
            ;;
        1)
            case $command in
                units)
                    _quantora_cli_offer "$typed" "$quote" < <("${cli[@]}" categories 2>/dev/null) ;;
                convert | table | info)
                    # The category, or FROM (info: UNIT) when it is left out.
                    _quantora_cli_offer "$typed" "$quote" < <("${cli[@]}" categories 2>/dev/null
                        _quantora_cli_all_units "${cli[@]}") ;;
            esac
            ;;
        2 | 3)
            local category=${positional[1]}
            if "${cli[@]}" units "$category" >/dev/null 2>&1; then
                # convert CATEGORY FROM TO INPUT, table CATEGORY FROM INPUT, info CATEGORY UNIT
                if [[ $command == convert || ($command == table || $command == info) && ${#positional[@]} == 2 ]]; then
                    _quantora_cli_offer "$typed" "$quote" < <("${cli[@]}" units "$category" 2>/dev/null)
                fi
            elif [[ $command == convert && ${#positional[@]} == 2 ]]; then
                # convert FROM TO INPUT: TO beside FROM.
                _quantora_cli_offer "$typed" "$quote" < <(_quantora_cli_units_beside "${cli[@]}" "$category")
            fi
            ;;
    esac
}

complete -F _quantora_cli quantora-cli

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash and zsh completion of quantora-cli, run against the real program:
#   completion_test.sh QUANTORA_CLI COMPLETION_FOLDER COMMAND_TABLE_PRINTER
# bash: the completion function called with COMP_WORDS set as bash sets them; zsh: the function
# called with the words of the command line and compadd replaced by a printer.
set -uo pipefail
cli=$1
folder=$2
table=$3
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# bash: the replies for a command line whose last word is being completed, one per line.
bash_replies() {
    bash -c '
        source "$1"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _quantora_cli
        printf "%s\n" "${COMPREPLY[@]}"
    ' bash "$folder/quantora-cli.bash" "$cli" "$@"
}

# Expects `reply` among the bash replies for the words; `reply` is what the shell inserts.
expect_bash() {
    local reply=$1
    shift
    bash_replies "$@" | grep -xF -- "$reply" >/dev/null || fail "bash: $* does not offer $reply"
}

expect_bash_none() {
    [ -z "$(bash_replies "$@")" ] || fail "bash: $* offers $(bash_replies "$@" | head -3)"
}

expect_bash convert con
expect_bash --format --for
expect_bash fixed --format f
expect_bash gauge --pressure-in g
expect_bash 'Temperature\ Interval' convert Temp
expect_bash Temperature units Temp
expect_bash mile/hour convert Speed mile/h
expect_bash 'light\ year' table Length 'light\ y'
# Inside an open quote the shell keeps the quote and closes it: the name goes in as it is, and
# inside double quotes with what they must escape.
expect_bash 'ton (long)' convert Mass meter "'ton (l"
expect_bash 'Volume - Dry' units "'Volume - D"
expect_bash 'floppy disk (3.5\", HD)' convert 'Data\ Storage' byte '"floppy disk (3.5'
expect_bash 'Volume\ -\ Dry' units 'Volume\ -\ D'
# Options with their value after "=", as one word or split at "=" as bash splits by default.
expect_bash --format=scientific --format=sc
expect_bash scientific --format = sc
expect_bash gauge --pressure-out = g
expect_bash kilometer/hour --format = fixed 60 mph kilometer/h
# convert and table without a category: FROM among every unit, TO beside FROM.
expect_bash mile/hour convert mile/h
expect_bash Speed convert Spe
expect_bash kilometer/hour convert mph kilometer/h
expect_bash_none convert mph kilogr
expect_bash mile/hour table mile/h
expect_bash kilometer/hour 60 mph kilometer/h
expect_bash Fahrenheit convert 'Temperature\ Interval' Celsius Fahr
expect_bash Fahrenheit --format fixed convert '"Temperature Interval"' Fahr
expect_bash_none table Speed knot ''
expect_bash_none convert Speed knot knot ''
expect_bash_none eval ''
expect_bash info in
expect_bash 'Temperature\ Interval' info Temp
expect_bash 'gallon\ \(UK\)' info 'gallon\ \(U'
expect_bash Fahrenheit info Temperature Fahr
expect_bash_none info Temperature Fahrenheit ''
# The short form: units of every category, after the input and after "to".
expect_bash mile/hour 60 mile/h
expect_bash kilometer/hour 60 mile/hour to kilometer/h
expect_bash 'ton\ \(long\)' 1 kilogram "ton\ (l"
expect_bash_none 60 mile/hour kilometer/hour ''
[ -z "$(bash_replies 1 '' | grep -x 'Length\|Volume\|Total.*')" ] || fail "bash: headings offered"
# The replies, read back by the shell, are the units' names exactly.
read_back=$(bash_replies convert 'Data\ Storage' flop | while IFS= read -r reply; do
    eval "set -- $reply"
    printf '%s\n' "$1"
done)
[ "$read_back" == "$("$cli" units 'Data Storage' | grep '^floppy')" ] ||
    fail "bash: the floppy disks read back as: $read_back"
[ "$(printf '%s\n' "$read_back" | wc -l)" -eq 5 ] || fail "bash: five floppy disks"
# Every unit of a category is offered for an empty word.
[ "$(bash_replies convert Length '' | wc -l)" -eq "$("$cli" units Length | wc -l)" ] ||
    fail "bash: every unit of Length"

# zsh: the candidates offered for the words (the last one being completed), one per line.
zsh_candidates() {
    zsh -f -c '
        compadd() { [[ $1 == -- ]] && shift; print -rl -- "$@"; }
        _files() { print -r -- "(files)"; }
        file=$1; shift
        words=("$@")
        CURRENT=${#words}
        PREFIX=${words[CURRENT]}
        source "$file"
    ' zsh "$folder/_quantora-cli" "$cli" "$@"
}

expect_zsh() {
    local candidate=$1
    shift
    zsh_candidates "$@" | grep -xF -- "$candidate" >/dev/null || fail "zsh: $* does not offer $candidate"
}

if command -v zsh >/dev/null; then
    zsh -n "$folder/_quantora-cli" || fail "zsh: syntax"
    expect_zsh convert ''
    expect_zsh --pressure-out --pr
    expect_zsh scientific --format ''
    expect_zsh '(files)' --settings ''
    expect_zsh 'Temperature Interval' convert ''
    expect_zsh Fahrenheit convert 'Temperature\ Interval' ''
    expect_zsh 'light year' --precision 2 table Length ''
    expect_zsh 'ton (long)' convert Mass 'ton\ \(long\)' ''
    [ -z "$(zsh_candidates table Length foot '')" ] || fail "zsh: nothing for INPUT"
    expect_zsh kilometer/hour 60 mph to ''
    expect_zsh info ''
    expect_zsh 'Temperature Interval' info ''
    expect_zsh 'gallon (UK)' info ''
    expect_zsh Fahrenheit info Temperature ''
    [ -z "$(zsh_candidates info Temperature Fahrenheit '')" ] || fail "zsh: nothing after info's unit"
    expect_zsh 'ounce (UK)' 1 ''
    expect_zsh scientific --format=sc
    expect_zsh kilometer/hour convert mph ''
    expect_zsh mile/hour convert ''
    [ -z "$(zsh_candidates convert mph '' | grep -x kilogram)" ] || fail "zsh: TO beside FROM"
    [ -z "$(zsh_candidates 1 '' | grep -x 'Length\|Volume\|Total.*')" ] || fail "zsh: headings offered"
else
    fail "zsh is not installed"
fi

# Both scripts offer the commands and options of the program's tables, no more and no fewer, and
# pass over the value of each option that takes one.
commands=$("$table" | awk '$1 == "command" { print $2 }' | sort)
options=$("$table" | awk '$1 == "option" { print $2 }' | sort)
value_options=$("$table" | awk '$1 == "option" && $3 == "value" { print $2 }')
flags=$("$table" | awk '$1 == "option" && $3 != "value" { print $2 }')
[ -n "$commands" ] && [ -n "$value_options" ] && [ -n "$flags" ] || fail "the tables print nothing"
settings=$(mktemp)
trap 'rm -f "$settings"' EXIT
[ "$(bash_replies '' | sort)" == "$commands" ] ||
    fail "bash: offers the commands" $(bash_replies '') "for" $commands
[ "$(bash_replies -- | sort)" == "$options" ] ||
    fail "bash: offers the options" $(bash_replies --) "for" $options
for option in $value_options; do
    expect_bash Temperature "$option" "$settings" units Temp
done
for option in $flags; do
    expect_bash Temperature "$option" units Temp
done
if command -v zsh >/dev/null; then
    [ "$(zsh_candidates '' | sort)" == "$commands" ] ||
        fail "zsh: offers the commands" $(zsh_candidates '') "for" $commands
    [ "$(zsh_candidates -- | sort)" == "$options" ] ||
        fail "zsh: offers the options" $(zsh_candidates --) "for" $options
    for option in $value_options; do
        expect_zsh Temperature "$option" "$settings" units ''
    done
    for option in $flags; do
        expect_zsh Temperature "$option" units ''
    done
fi

bash -n "$folder/quantora-cli.bash" || fail "bash: syntax"
[ "$failures" -eq 0 ] && echo "completion: all passed"
exit "$failures"

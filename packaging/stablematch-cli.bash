# Bash completion for stablematch-cli.

_stablematch_cli()
{
    local cur prev words cword
    _init_completion || return

    # The options of each command, one line per command. A word "--name:file" takes a file
    # name, "--name:value" takes some other value, a plain "--name" takes nothing.
    local -A options=(
        [run]="--n:value --max-swaps:value --file:file --seed:value --sample --replace --help --version"
        [analyse]="--file:file --n:value --seed:value --max-swaps:value --json --cap:value --format:value --model:value
                   --dynamics:value --max-steps:value --dynamics-seed:value --cycle-search:value --start:file --order:value
                   --help"
        [instance]="--n:value --seed:value --model:value --format:value --out:file --help"
        [experiment]="--sizes:value --trials:value --max-swaps:value --seed:value --jobs:value --csv:file --plot:file
                      --model:value --lattice --cap:value --dynamics:value --max-steps:value --start:value --order:value
                      --every-swap --shard:value
                      --resume:file --summary-json:file --help"
        [experiment merge]="--csv:file --plot:file --help"
    )
    # The subcommands each command accepts in place of an option.
    local -A subcommands=(
        [run]="experiment analyse instance"
        [experiment]="merge"
    )
    # Commands whose other arguments are file names.
    local -A takes_files=(
        [experiment merge]=1
    )

    # Which command the words so far select; an option's value never selects one.
    local command=run word entry kind i
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        kind=
        for entry in ${options[$command]}; do
            if [[ $entry == "$word":* ]]; then
                kind=${entry#*:}
                break
            fi
        done
        if [[ -n $kind ]]; then
            ((i++))
        elif [[ " ${subcommands[$command]-} " == *" $word "* ]]; then
            [[ $command == run ]] && command=$word || command="$command $word"
        fi
    done

    # The value of the option just typed.
    for entry in ${options[$command]}; do
        if [[ $entry == "$prev":* ]]; then
            [[ ${entry#*:} == file ]] && _filedir
            return
        fi
    done

    if [[ $cur == -* || -z ${takes_files[$command]-} ]]; then
        local names=()
        for entry in ${options[$command]}; do
            names+=("${entry%%:*}")
        done
        if [[ $cur != -* ]]; then
            names+=(${subcommands[$command]-})
        fi
        COMPREPLY=($(compgen -W "${names[*]}" -- "$cur"))
    else
        _filedir
    fi
} &&
    complete -F _stablematch_cli stablematch-cli

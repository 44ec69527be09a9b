#!/usr/bin/env bash
# Runs an experiment on a Slurm cluster: a job array of N shards, each writing its own CSV,
# and the merge of the parts as a job that starts once every shard has succeeded.
#
#   scripts/slurm-experiment.sh --parts N --out FOLDER [--cli PATH] [--plot NAME] \
#       [--sbatch "ARGS"] -- EXPERIMENT OPTIONS...
#
# FOLDER receives part-K.csv and part-K.log for each shard, then experiment.csv (the single
# run's CSV, row for row), merge.log (the summary) and, with --plot NAME, the plot
# FOLDER/NAME. Each shard runs with --resume, so a shard that was stopped (a time limit, a
# requeue) goes on from its rows when it is submitted again. Each shard uses
# $SLURM_CPUS_PER_TASK threads: ask for cores with --sbatch "--cpus-per-task=8".
# Prints the two job ids.
set -euo pipefail

parts=""
out=""
cli=""
plot=""
sbatch_args=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --parts) parts=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    --plot) plot=$2; shift 2 ;;
    --sbatch) sbatch_args=$2; shift 2 ;;
    --) shift; break ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "Unknown option '$1'; see $0 --help." >&2; exit 2 ;;
  esac
done
if ! [[ $parts =~ ^[1-9][0-9]*$ ]] || [[ -z $out ]]; then
  echo "Give --parts N (a whole number from 1) and --out FOLDER; see $0 --help." >&2
  exit 2
fi
if [[ -z $cli ]]; then
  cli=$(command -v stablematch-cli || true)
fi
if [[ -z $cli || ! -x $cli ]]; then
  echo "No stablematch-cli: install it or give --cli PATH." >&2
  exit 2
fi
cli=$(realpath "$cli")
mkdir -p "$out"
out=$(realpath "$out")

# The options are quoted once for the job's shell.
options=$(printf ' %q' "$@")
# Checked here, at once, rather than in every shard: bad options fail before anything is queued.
"$cli" experiment "$@" --shard "1/$parts" --help >/dev/null
# shellcheck disable=SC2086
array=$(sbatch --parsable $sbatch_args --job-name=stablematch-shards --array="1-$parts" \
  --output="$out/part-%a.log" \
  --wrap="exec $(printf '%q' "$cli") experiment $options --jobs \${SLURM_CPUS_PER_TASK:-1} --shard \${SLURM_ARRAY_TASK_ID}/$parts --resume $(printf '%q' "$out")/part-\${SLURM_ARRAY_TASK_ID}.csv")
array=${array%%;*}

merge_plot=""
if [[ -n $plot ]]; then
  merge_plot="--plot $(printf '%q' "$out/$plot")"
fi
# shellcheck disable=SC2086
merge=$(sbatch --parsable $sbatch_args --job-name=stablematch-merge --dependency="afterok:$array" \
  --output="$out/merge.log" \
  --wrap="exec $(printf '%q' "$cli") experiment merge $(printf '%q' "$out")/part-*.csv --csv $(printf '%q' "$out/experiment.csv") $merge_plot")
merge=${merge%%;*}
echo "shards: job $array (array 1-$parts); merge: job $merge"

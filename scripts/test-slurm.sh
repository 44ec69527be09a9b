#!/usr/bin/env bash
# An experiment on a real, single-node Slurm: installs Debian's slurm-wlm and munge when
# missing, starts munged, slurmctld and slurmd on this machine with a minimal configuration
# (ports of their own, state in a temporary folder), submits a 4-task array of a small
# experiment and its merge through scripts/slurm-experiment.sh, and compares the merged CSV
# with the single-process run's, every column but the seconds. Stops the daemons it started.
#   scripts/test-slurm.sh PATH/TO/stablematch-cli
# Needs root (the daemons run as root here): run through sudo otherwise.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
  exec sudo "$0" "$@"
fi
cd "$(dirname "$0")/.."
cli=$(realpath "${1:?give the path of stablematch-cli}")
start=$SECONDS

bash scripts/install-deps.sh slurm-wlm munge

folder=$(mktemp -d /tmp/stablematch-slurm.XXXXXX)
chmod 755 "$folder"
started=()
stop_daemons() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$folder"
}
trap stop_daemons EXIT

# munge: the key the package made, and a daemon unless one is running already.
if ! munge -n </dev/null >/dev/null 2>&1; then
  mkdir -p /run/munge /var/log/munge /var/lib/munge
  chown munge:munge /run/munge /var/log/munge /var/lib/munge
  if [[ ! -s /etc/munge/munge.key ]]; then
    dd if=/dev/urandom of=/etc/munge/munge.key bs=1024 count=1 status=none
    chown munge:munge /etc/munge/munge.key
    chmod 400 /etc/munge/munge.key
  fi
  rm -f /run/munge/munged.pid
  runuser -u munge -- /usr/sbin/munged
  for _ in $(seq 50); do [[ -s /run/munge/munged.pid ]] && break; sleep 0.1; done
  started+=("$(cat /run/munge/munged.pid)")
  munge -n </dev/null >/dev/null
fi

host=$(hostname -s)
cpus=$(nproc)
memory=$(awk '/MemTotal/ {print int($2 / 1024 / 2)}' /proc/meminfo)
mkdir -p "$folder/state" "$folder/spool" "$folder/run"
export SLURM_CONF=$folder/slurm.conf
cat >"$SLURM_CONF" <<CONF
ClusterName=stablematch-test
SlurmctldHost=$host
SlurmctldPort=16817
SlurmdPort=16818
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
StateSaveLocation=$folder/state
SlurmdSpoolDir=$folder/spool
SlurmctldPidFile=$folder/run/slurmctld.pid
SlurmdPidFile=$folder/run/slurmd.pid
SlurmctldLogFile=$folder/slurmctld.log
SlurmdLogFile=$folder/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
MpiDefault=none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SlurmctldTimeout=30
SlurmdTimeout=30
NodeName=$host CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=test Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF

/usr/sbin/slurmctld -c -f "$SLURM_CONF"
for _ in $(seq 100); do [[ -s $folder/run/slurmctld.pid ]] && break; sleep 0.1; done
started+=("$(cat "$folder/run/slurmctld.pid")")
/usr/sbin/slurmd -f "$SLURM_CONF"
for _ in $(seq 100); do [[ -s $folder/run/slurmd.pid ]] && break; sleep 0.1; done
started+=("$(cat "$folder/run/slurmd.pid")")
for _ in $(seq 300); do
  sinfo -h -o '%t' 2>/dev/null | grep -qE '^(idle|mix|alloc)' && break
  sleep 0.2
done
sinfo -h -o '%t' | grep -qE '^(idle|mix|alloc)' || { echo "slurmd did not come up:"; tail -20 "$folder/slurmd.log" "$folder/slurmctld.log"; exit 1; }
echo "Slurm is up on $host ($cpus CPUs) after $((SECONDS - start)) s."

experiment=(--sizes 8,40,119 --trials 60 --max-swaps 32767 --seed 3 --model mallows:0.5,1 --lattice)
bash scripts/slurm-experiment.sh --parts 4 --out "$folder/out" --cli "$cli" --plot plot.png -- "${experiment[@]}"

# The array and the merge leave the queue when done; the merge writes the joined CSV.
for _ in $(seq 900); do
  [[ -z $(squeue -h -o %i) ]] && break
  sleep 0.2
done
[[ -z $(squeue -h -o %i) ]] || { echo "the jobs did not finish:"; squeue; exit 1; }
cat "$folder/out/merge.log"
[[ -s $folder/out/experiment.csv ]] || { echo "no merged CSV"; cat "$folder/out"/*.log; exit 1; }
[[ -s $folder/out/plot.png ]] || { echo "no plot"; exit 1; }

"$cli" experiment "${experiment[@]}" --jobs 2 --csv "$folder/single.csv" >/dev/null 2>&1
withoutTime() { sed 's/,[^,]*$//' "$1"; }
if ! diff <(withoutTime "$folder/single.csv") <(withoutTime "$folder/out/experiment.csv") >/dev/null; then
  echo "The merged CSV differs from the single run's."
  exit 1
fi
rows=$(($(wc -l <"$folder/single.csv") - 2))
echo "Slurm test passed in $((SECONDS - start)) s: 4 shards merged into the single run's $rows rows."

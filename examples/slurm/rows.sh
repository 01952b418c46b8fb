#!/bin/sh
# One task of the array of submit.sh: the rows of one part, numbered by
# the lines of the whole batch.
#
# A point of up to 20000 terms runs on one thread, so one processor a task
# serves such points best; where the points have many more terms, ask for
# more processors (sbatch --cpus-per-task=N) and the points run on as many
# threads.
#SBATCH --cpus-per-task=1
#SBATCH --job-name=rdcalc-rows
#   rows.sh LINES     (LINES a part, as submit.sh split them)
set -eu
lines=$1
i=$SLURM_ARRAY_TASK_ID
part=$(printf 'part.%06d' "$i")
exec rdcalc-cli --separator=. --threads="${SLURM_CPUS_PER_TASK:-1}" --batch --no-header \
    --line-numbers=$(( i * lines + 1 )) "$part" >"$part.csv"

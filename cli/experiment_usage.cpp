#include "cli/experiment_options.h"

#include "cli/help_text.h"
#include "experiment/memory_estimate.h"
#include "experiment/plan_options.h"

namespace stablematch {

namespace {

constexpr const char* ExperimentUsage = R"(Usage: stablematch-cli experiment [options]
       stablematch-cli experiment merge PARTS... --csv FILE [--plot FILE]

Runs random instances of each size through the program's swap method and Gale-Shapley, as a
RUN does but without the transcript, and prints a summary per size (and model).

{options}
merge reads the CSVs of all N shards of one experiment (in any order), checks that they
belong to the same experiment and that every shard is there once and complete, writes the
single run's CSV to --csv and prints the summary (and draws --plot). Rows read back by merge
and --resume are checked column by column and the columns against each other.

FILE must be a regular file or not exist yet, in a folder that exists and can be written:
the program never writes through a symbolic link, nor to a folder, device, pipe or socket.
The files one command writes (and for merge, the parts it reads) must be different files,
however their names are spelled. All this is checked before the first instance runs.
Memory does not grow with --trials: rows go to the CSV as they are made and the summary
keeps running figures only.

Ctrl+C, SIGTERM or SIGHUP stop the experiment within a second, leaving the instances in
progress undone; the summary, the CSV (whole rows only) and the plot then cover the
instances finished, --resume goes on from that CSV, and the exit status is 128 plus the
signal's number (130 for Ctrl+C). Once
every instance is finished a signal changes nothing: the files are finished and the status
is 0. When memory runs out for every thread, the CSV keeps the instances finished, as after a
stop, and --resume goes on from it (with fewer --jobs or smaller sizes); the status is 1.
When the disk fills up, the rows written are kept in the temporary file the message names,
and --resume goes on from them once there is room.
merge stops the same way on a signal, leaving no file and the earlier --csv as it was.
Problems with the files give status 1, a bad command line 2.
)";

constexpr const char* MergeUsage = R"(Usage: stablematch-cli experiment merge PARTS... --csv FILE [--plot FILE]

Joins the CSVs of the N shards of one experiment (`experiment --shard K/N --csv PART`), given
in any order, into the CSV of the whole experiment, row for row what one run without --shard
writes (but the seconds), prints the summary and draws --plot (.png or .svg). The parts must
name the same experiment in their first line, and every shard must be there once, complete.
Parts written before the newer columns merge in their own columns; beside current parts they
are written in the current ones when nothing is missing (without --lattice), and refused
with --lattice, where their rows lack the stable optima. No column is ever dropped.
--csv and --plot must be files other than the parts and each other. Ctrl+C, SIGTERM or
SIGHUP stop it with status 128 plus the signal's number, writing nothing.
)";

// "8 n^2": bytes per cell of an instance's tables.
std::string perCellText(std::size_t bytes) { return std::to_string(bytes) + " n^2"; }

// The option list of --help, made from the settings' definitions.
std::string experimentOptionsHelp()
{
    const ExperimentPlan defaults;
    return helpEntries({
        {"--sizes LIST",
         "distinct sizes n to try, separated by commas, each from " + std::to_string(InstanceSizeSetting.lowest) + " to "
             + std::to_string(InstanceSizeSetting.highest) + " (default " + sizesText(defaults.sizes)
             + "). Each thread holds at most about " + perCellText(UniformBytesPerCell.swaps)
             + " bytes while it runs an instance (" + memoryText(bytesPerInstance(defaults, 10000)) + " at n = 10000), "
             + perCellText(UniformBytesPerCell.lattice) + " with --lattice, " + perCellText(UniformBytesPerCell.dynamics)
             + " with --dynamics; with a --model other than uniform " + std::to_string(ModelBytesPerCell.swaps) + ", "
             + std::to_string(ModelBytesPerCell.lattice) + " and " + perCellText(ModelBytesPerCell.dynamics)
             + ". Sizes are refused (status 1) when --jobs threads of them would not fit in the memory this machine has "
               "available, or one would not fit in the address space that the process's limit (ulimit -v) leaves"},
        settingEntry(TrialsSetting, "N"),
        settingEntry(ExperimentMaxSwapsSetting, "N",
                     "; a decimal number is rounded to the nearest whole number, halves to even, like the window's box. "
                     "Unlike the window's box, the limit is positive (a limit of 0 or below never stops an instance "
                     "whose swaps cycle, and every instance must end) and may exceed its 16-bit range"),
        settingEntry(SeedSetting, "N",
                     ". Every instance draws from a seed of its own (the CSV's seed column; with the uniform model, give "
                     "it to `stablematch-cli --n N --seed SEED` to run that instance again), so results do not depend on "
                     "--jobs or --shard"),
        {"--model MODEL", "how both sides rank (default " + modelsText(defaults.models)
                              + "); several values of one kind, separated by commas, make a sweep (e.g. "
                                "mallows:0.2,0.5,1):\n"
                                R"(                      uniform        the program's own random instance
                      mallows:PHI    0 < PHI <= 1. Each side has a reference order (a
                                     uniformly random order, one per side and instance);
                                     each person's list is drawn with probability
                                     proportional to PHI^k, k the number of pairs it puts
                                     the other way round from the reference. PHI = 1 is
                                     uniform; near 0, everyone follows the reference
                      masterlist:P   0 <= P <= 1. Each side has a master list (uniformly
                                     random, one per side and instance). Each person fills
                                     their list from the top: at each position, with
                                     probability P the first person of the master list not
                                     yet in their list, otherwise a person drawn uniformly
                                     from those not yet in it. P = 1 gives everyone the
                                     master list, P = 0 is uniform
                      euclidean:D    D from 1 to )"
                              + std::to_string(MaxDimension) + R"(. Everyone is a uniformly random point
                                     of the unit D-cube; each person ranks the other side
                                     by distance, nearest first (equal distances: lower
                                     number first))"},
        {"--lattice", "also count each instance's stable matchings (up to --cap; the CSV says whether the count is "
                      "complete) and find the optima among them"},
        settingEntry(CapSetting, "N",
                     ", and the summary marks every figure such counts enter (\"2 of 3 capped\"); only with --lattice"),
        {"--dynamics LIST",
         "also resolve each instance's blocking pairs the other ways analyse --dynamics knows, from the swap method's "
         "first matching (or --start): random-swap, roth-vande-vate, best-response, separated by commas. Each is seeded "
         "with the instance's own seed, so `stablematch-cli analyse --n N --seed SEED --model MODEL --dynamics NAME "
         "--max-steps S` (with the same --start and --order) repeats a row. The CSV gets seven columns per dynamics "
         "(NAME_steps, NAME_stable, NAME_place, NAME_blocking_pairs, NAME_singles, NAME_cost_men, NAME_cost_women; with "
         "--order lowest also NAME_cycles, NAME_cycle_start, NAME_cycle_period) and the summary a table: the share "
         "reaching a stable matching, how many runs that is (stable runs, \"K of N\"), the mean steps over those stable "
         "runs only (runs cut by the limit are left out), where the runs ended (the only stable matching, the "
         "men-optimal, the women-optimal, another, or none within the limit) and, with --order lowest, how many cycled"},
        settingEntry(MaxStepsSetting, "N",
                     "; only with --dynamics. Random paths can be long: at n = 50 Roth and Vande Vate's often take "
                     "millions of steps, each about 6n operations"),
        {"--start S", "where the dynamics start (default " + std::string(DynamicsStartSetting.defaultValue)
                          + "): greedy, the swap method's first matching; men-optimal "
                            "or women-optimal, a stable optimum (nothing is left to resolve). A matching file, which analyse "
                            "--start takes, belongs to one instance and is refused here; only with --dynamics"},
        {"--order O", "how the dynamics choose the next blocking pair (default " + std::string(DynamicsOrderSetting.defaultValue)
                          + "): random, drawn with the "
                            "instance's seed; lowest, the lowest man and then woman (best-response moves that man), which is "
                            "deterministic: a matching met again ends the run as a cycle, counted in the CSV and the "
                            "summary. Pairs MAN:WOMAN, which analyse --order takes, belong to one instance and are refused "
                            "here; only with --dynamics"},
        {"--every-swap", "run every swap up to the limit; by default an instance whose swaps cycle is finished from its "
                         "cycle, which gives the same figures faster. With a large limit one instance can then take "
                         "minutes, and a stop waits for the instances in progress"},
        settingEntry(JobsSetting, "N", " (default: the machine's cores)"),
        {"--shard K/N", "run only the K-th of N disjoint parts of the experiment (N up to " + std::to_string(MaxShards)
                            + "; the instances at places K-1, K-1+N, ... in plan order); `experiment merge` joins the "
                              "parts' CSVs into the single run's, row for row"},
        {"--csv FILE", "also write one row per instance, after a line naming the experiment ('#' and the options that "
                       "decide the rows) and a header. Rows are written as instances finish, into a temporary file beside "
                       "FILE that takes its name at the end or after a stop (then with the rows finished), never "
                       "half-written; if it cannot take the name, it is kept and named"},
        {"--resume FILE", "like --csv, but go on from the rows FILE already holds (an interrupted run's CSV, same "
                          "options): those are kept and not run again. A FILE that does not exist yet is started. The "
                          "whole rows of a temporary file that a killed run of the same experiment left beside FILE "
                          "(\".FILE.tmp...\") are taken too when it got further, and it is removed once they are safe; "
                          "a FILE that a live run is writing is refused, with --csv as well"},
        {"--plot FILE", "also draw the figures against n (a --model sweep: against its parameter), as .png or .svg; with "
                        "--dynamics also each dynamics' share of runs reaching a stable matching and its mean steps over "
                        "those runs beside the swap method's, with their 95% intervals shaded"},
        {"--summary-json FILE", "also write the summary as JSON: the experiment's command and, per model and size, "
                                "every figure with its 95% interval (see man stablematch-cli)"},
        {"--help", "show this text"},
    });
}

} // namespace

std::string experimentUsage() { return usageText(ExperimentUsage, {{"options", experimentOptionsHelp()}}); }

std::string mergeUsage() { return MergeUsage; }

} // namespace stablematch

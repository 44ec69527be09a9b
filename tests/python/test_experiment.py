"""experiment against the console program's CSV of the same experiment."""

import csv
import json
import signal
import subprocess
import sys
import time

import pytest

import stablematch
from conftest import unquoted


def csv_rows(path):
    with open(path, newline="") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


@pytest.mark.parametrize("options, args", [
    pytest.param({"sizes": [5, 8], "trials": 4, "seed": 3}, ["--sizes", "5,8", "--trials", 4, "--seed", 3],
                 id="uniform"),
    pytest.param({"sizes": "6", "trials": 3, "max_swaps": 40, "model": "mallows:0.3,1", "lattice": True, "jobs": 2},
                 ["--sizes", 6, "--trials", 3, "--max-swaps", 40, "--model", "mallows:0.3,1", "--lattice"],
                 id="mallows_sweep_with_lattice"),
    pytest.param({"sizes": [8], "trials": 3, "lattice": True, "cap": 2},
                 ["--sizes", 8, "--trials", 3, "--lattice", "--cap", 2], id="lattice_capped"),
    pytest.param({"sizes": [7, 9], "trials": 3, "lattice": True, "dynamics": ["random-swap", "best-response"],
                  "max_steps": 300},
                 ["--sizes", "7,9", "--trials", 3, "--lattice", "--dynamics", "random-swap,best-response",
                  "--max-steps", 300], id="dynamics"),
    pytest.param({"sizes": [4, 6], "trials": 8, "dynamics": "random-swap,roth-vande-vate,best-response",
                  "max_steps": 500, "order": "lowest"},
                 ["--sizes", "4,6", "--trials", 8, "--dynamics", "random-swap,roth-vande-vate,best-response",
                  "--max-steps", 500, "--order", "lowest"], id="lowest_order_with_its_cycle_columns"),
    pytest.param({"sizes": [6], "trials": 3, "dynamics": ["random-swap"], "start": "women-optimal"},
                 ["--sizes", 6, "--trials", 3, "--dynamics", "random-swap", "--start", "women-optimal"],
                 id="women_optimal_start"),
])
def test_rows_are_the_consoles_csv(cli, tmp_path, options, args):
    rows = stablematch.experiment(**options)
    status, _, err = cli("experiment", *args, "--jobs", 1, "--csv", tmp_path / "runs.csv")
    assert status == 0, err
    expected = csv_rows(tmp_path / "runs.csv")
    assert len(rows) == len(expected)
    for row, line in zip(rows, expected):
        assert list(row) == list(line)  # the same columns in the same order
        assert isinstance(row["seconds"], float) and row["seconds"] >= 0
        for column, text in line.items():
            if column != "seconds":
                assert row[column] == (None if text == "" else type(row[column])(text)), column
    # Numbers are numbers, and what does not apply is None, as pandas would read them.
    assert isinstance(rows[0]["seed"], int) and isinstance(rows[0]["model"], str)
    assert all((row["cycle_start"] is None) == (row["cycles"] == 0) for row in rows)


@pytest.mark.parametrize("options, args", [
    pytest.param({"trials": 0}, ["--trials", 0], id="no_trials"),
    pytest.param({"sizes": [5, 5]}, ["--sizes", "5,5"], id="size_twice"),
    pytest.param({"sizes": ""}, ["--sizes", ""], id="no_sizes"),
    pytest.param({"max_swaps": 0}, ["--max-swaps", 0], id="limit_0"),
    pytest.param({"model": "mallows:0"}, ["--model", "mallows:0"], id="dispersion_0"),
    pytest.param({"jobs": 0}, ["--jobs", 0], id="no_threads"),
    pytest.param({"dynamics": "bubble"}, ["--dynamics", "bubble"], id="unknown_dynamics"),
    pytest.param({"dynamics": "random-swap", "max_steps": 0}, ["--dynamics", "random-swap", "--max-steps", 0],
                 id="no_steps"),
    pytest.param({"lattice": True, "cap": 0}, ["--lattice", "--cap", 0], id="cap_0"),
    pytest.param({"dynamics": "random-swap", "start": "knuth_start.txt"},
                 ["--dynamics", "random-swap", "--start", "knuth_start.txt"], id="start_from_a_file"),
    pytest.param({"dynamics": "random-swap", "order": "2:1,3:1"}, ["--dynamics", "random-swap", "--order", "2:1,3:1"],
                 id="order_of_given_pairs"),
    pytest.param({"start": "men-optimal"}, ["--start", "men-optimal"], id="start_without_dynamics"),
])
def test_experiment_refuses_what_the_console_refuses(cli, options, args):
    with pytest.raises(ValueError) as refused:
        stablematch.experiment(**options)
    status, _, err = cli("experiment", *args)
    assert status == 2
    assert str(refused.value).startswith(list(options)[-1])
    assert unquoted(err).startswith(unquoted(str(refused.value)))


def test_summary_is_the_consoles_summary_json(cli, tmp_path):
    options = {"sizes": [5, 6], "trials": 20, "seed": 4, "lattice": True, "dynamics": "roth-vande-vate",
               "max_steps": 1000}
    result = stablematch.experiment(**options, summary=True)
    status, _, err = cli("experiment", "--sizes", "5,6", "--trials", 20, "--seed", 4, "--lattice",
                         "--dynamics", "roth-vande-vate", "--max-steps", 1000, "--jobs", 1,
                         "--summary-json", tmp_path / "summary.json", "--csv", tmp_path / "runs.csv")
    assert status == 0, err
    expected = json.loads((tmp_path / "summary.json").read_text())
    summary = result["summary"]
    # Everything but the time, which differs from run to run.
    for size in summary["sizes"] + expected["sizes"]:
        size.pop("mean_milliseconds")
    assert summary == expected
    assert summary["sizes"][0]["exact_expected_stable_matchings_fraction"] == "79339287021803/46656000000000"
    assert set(summary["sizes"][0]["mean_swaps"]) == {"value", "low", "high"}
    assert len(result["rows"]) == 40 and "roth-vande-vate_steps" in result["rows"][0]


def test_sizes_too_large_for_the_memory_are_refused_before_any_instance():
    with pytest.raises(MemoryError, match="10000"):
        stablematch.experiment(sizes=[10000], trials=1, jobs=256, lattice=True)


def test_ctrl_c_ends_a_long_experiment_with_keyboard_interrupt():
    # The experiment runs without holding Python's lock, so the interrupt is looked for while it runs.
    script = ("import stablematch, sys\n"
              "print('started', flush=True)\n"
              "try:\n"
              "    stablematch.experiment(sizes=[300], trials=1000000, jobs=1)\n"
              "except KeyboardInterrupt:\n"
              "    print('interrupted', flush=True)\n")
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "started\n"
    time.sleep(0.5)
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=60)
    assert out == "interrupted\n" and child.returncode == 0

"""run and analyse against the console program's analyse --json on the same instances."""

import numpy as np
import pytest

import stablematch
from conftest import EXAMPLES, FIXTURES, plain

FILES = [
    pytest.param(FIXTURES / "cycling_8.txt", 100, id="cycling_8_limit_100"),
    pytest.param(FIXTURES / "cycling_8.txt", 0, id="cycling_8_never_stops"),
    pytest.param(FIXTURES / "cycling_8.txt", 12, id="cycling_8_limit_inside_the_cycle"),
    pytest.param(FIXTURES / "cycling_119.txt", 32767, id="cycling_119"),
    pytest.param(EXAMPLES / "knuth-4x4.txt", 100, id="knuth_ten_stable_matchings"),
    pytest.param(EXAMPLES / "swaps-end-unstable.txt", 100, id="swaps_end_unstable"),
    pytest.param(EXAMPLES / "many-stable.txt", -5, id="many_stable_negative_limit"),
]


@pytest.mark.parametrize("path, limit", FILES)
def test_analyse_is_the_consoles_json(cli, path, limit):
    expected = cli.json("analyse", "--json", "--file", path, "--max-swaps", limit)
    result = stablematch.analyse(*stablematch.read_instance(path), max_swaps=limit)
    assert plain(result) == expected
    # Matchings come as arrays, everything else as json.loads gives it.
    assert isinstance(result["gale_shapley"]["matching"], np.ndarray)
    assert isinstance(result["stable_matchings"]["egalitarian"]["matching"], np.ndarray)


@pytest.mark.parametrize("n, seed, model, options, args", [
    pytest.param(12, 5, "uniform", {}, [], id="uniform_defaults"),
    pytest.param(30, 2, "mallows:0.7", {"max_swaps": 1000, "cap": 3}, ["--max-swaps", 1000, "--cap", 3],
                 id="mallows_capped"),
    pytest.param(9, 77, "uniform", {"dynamics": ["random-swap", "roth-vande-vate", "best-response"],
                                    "max_steps": 500, "dynamics_seed": 77},
                 ["--dynamics", "random-swap,roth-vande-vate,best-response", "--max-steps", 500],
                 id="every_dynamics"),
    pytest.param(8, 3, "euclidean:2", {"dynamics": "best-response", "dynamics_seed": 9},
                 ["--dynamics", "best-response", "--dynamics-seed", 9], id="dynamics_as_text"),
])
def test_analyse_of_a_drawn_instance_is_the_consoles(cli, n, seed, model, options, args):
    expected = cli.json("analyse", "--json", "--n", n, "--seed", seed, "--model", model, *args)
    assert plain(stablematch.analyse(*stablematch.draw(n, seed, model), **options)) == expected


@pytest.mark.parametrize("options, args", [
    pytest.param({"start": FIXTURES / "knuth_start.txt", "order": [(2, 1), (3, 1), (3, 2), (2, 2)]},
                 ["--start", FIXTURES / "knuth_start.txt", "--order", "2:1,3:1,3:2,2:2"], id="knuths_cycle_pairs_as_tuples"),
    pytest.param({"start": [1, 2, 3], "order": "2:1,3:1,3:2,2:2"},
                 ["--start", FIXTURES / "knuth_start.txt", "--order", "2:1,3:1,3:2,2:2"], id="start_as_a_matching"),
    pytest.param({"start": "women-optimal", "order": "lowest"}, ["--start", "women-optimal", "--order", "lowest"],
                 id="women_optimal_lowest"),
    pytest.param({"order": "1:1"}, ["--order", "1:1"], id="pair_not_blocking"),
])
def test_analyse_starts_and_orders_the_dynamics_as_the_console(cli, options, args):
    knuth = FIXTURES / "knuth_3x3.txt"
    expected = cli.json("analyse", "--json", "--file", knuth, "--dynamics", "random-swap,roth-vande-vate", *args)
    result = stablematch.analyse(*stablematch.read_instance(knuth), dynamics="random-swap,roth-vande-vate", **options)
    assert plain(result) == expected


def test_knuths_cycle_is_a_cycle_in_python():
    result = stablematch.analyse(*stablematch.read_instance(FIXTURES / "knuth_3x3.txt"), dynamics=["random-swap"],
                                 start=[1, 2, 3], order=[(2, 1), (3, 1), (3, 2), (2, 2)])
    assert result["dynamics"]["random-swap"]["cycle"] == {"start": 0, "period": 4}


@pytest.mark.parametrize("options, args", [
    pytest.param({"dynamics": "random-swap", "order": "2-1"}, ["--dynamics", "random-swap", "--order", "2-1"],
                 id="order_not_pairs"),
    pytest.param({"cap": 0}, ["--cap", 0], id="cap_0"),
    pytest.param({"max_swaps": 2**31}, ["--max-swaps", 2**31], id="limit_beyond_int"),
    pytest.param({"dynamics": ["random-swap", "bubble"]}, ["--dynamics", "random-swap,bubble"], id="unknown_dynamics"),
    pytest.param({"dynamics": "random-swap,random-swap"}, ["--dynamics", "random-swap,random-swap"],
                 id="dynamics_twice"),
    pytest.param({"max_steps": 0}, ["--max-steps", 0], id="no_steps"),
    pytest.param({"dynamics_seed": -1}, ["--dynamics-seed", -1], id="negative_seed"),
])
def test_analyse_refuses_what_the_console_refuses(cli, options, args):
    with pytest.raises(ValueError) as refused:
        stablematch.analyse(*stablematch.read_instance(FIXTURES / "first_4x4.txt"), **options)
    status, _, err = cli("analyse", "--file", FIXTURES / "first_4x4.txt", *args)
    assert status == 2
    assert err == f"{refused.value} See stablematch-cli analyse --help.\n"


@pytest.mark.parametrize("path, limit", FILES)
def test_run_gives_analyses_figures_for_both_methods(cli, path, limit):
    expected = cli.json("analyse", "--json", "--file", path, "--max-swaps", limit)
    result = plain(stablematch.run(*stablematch.read_instance(path), max_swaps=limit))
    swap = expected["swap_method"]
    assert result["n"] == expected["n"]
    assert result["swap_method"] == {key: swap[key] for key in
                                     ("matching", "swaps", "steps", "stopped_by", "cycle", "cycle_search", "costs",
                                      "blocking_pairs", "stable")}
    gale_shapley = expected["gale_shapley"]
    assert result["gale_shapley"] == {key: gale_shapley[key] for key in ("matching", "accepted_proposals", "costs")}


def test_run_counts_are_the_single_runs(cli):
    # The two counts the console's single run ends with, on a random instance of the window's range.
    men, women = stablematch.draw(40, 8)
    result = stablematch.run(men, women, max_swaps=300)
    status, out, err = cli("--n", 40, "--seed", 8, "--max-swaps", 300)
    assert status == 0, err
    assert out.endswith(f"Number of swaps for our  algorithm: {result['swap_method']['swaps']}\n"
                        f"Number of swaps for GS algorithm: {result['gale_shapley']['accepted_proposals']}\n")

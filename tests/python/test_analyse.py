"""run and analyse against the console program's analyse --json on the same instances."""

import numpy as np
import pytest

import stablematch
from conftest import EXAMPLES, FIXTURES, plain, unquoted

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
    # The dynamics' seed defaults to the drawn instance's seed, as the console's to --seed.
    pytest.param(10, 41, "uniform", {"dynamics": "random-swap"}, ["--dynamics", "random-swap"],
                 id="dynamics_seed_is_the_draws"),
    pytest.param(20, 6, "uniform", {"max_swaps": 5, "cycle_search": 30}, ["--max-swaps", 5, "--cycle-search", 30],
                 id="cycle_search_bound"),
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
    pytest.param({"order": "2-1", "dynamics": "random-swap"}, ["--dynamics", "random-swap", "--order", "2-1"],
                 id="order_not_pairs"),
    pytest.param({"start": "men-optimal"}, ["--start", "men-optimal"], id="start_without_dynamics"),
    pytest.param({"cap": 0}, ["--cap", 0], id="cap_0"),
    pytest.param({"max_swaps": 2**31}, ["--max-swaps", 2**31], id="limit_beyond_int"),
    pytest.param({"dynamics": ["random-swap", "bubble"]}, ["--dynamics", "random-swap,bubble"], id="unknown_dynamics"),
    pytest.param({"dynamics": "random-swap,random-swap"}, ["--dynamics", "random-swap,random-swap"],
                 id="dynamics_twice"),
    pytest.param({"max_steps": 0}, ["--max-steps", 0], id="no_steps"),
    pytest.param({"dynamics_seed": -1}, ["--dynamics-seed", -1], id="negative_seed"),
    pytest.param({"cycle_search": 0}, ["--cycle-search", 0], id="no_cycle_search"),
])
def test_analyse_refuses_what_the_console_refuses(cli, options, args):
    with pytest.raises(ValueError) as refused:
        stablematch.analyse(*stablematch.read_instance(FIXTURES / "first_4x4.txt"), **options)
    status, _, err = cli("analyse", "--file", FIXTURES / "first_4x4.txt", *args)
    assert status == 2
    # The same words, naming the parameter as Python spells it.
    assert str(refused.value).startswith(next(iter(options)))
    assert unquoted(err) == unquoted(f"{refused.value} See stablematch-cli analyse --help.\n")


@pytest.mark.parametrize("options, args", [
    pytest.param({"order": [(2, 5)]}, ["--order", "2:5"], id="pair_beyond_n"),
    pytest.param({"order": "2:1", "dynamics": "best-response"}, ["--dynamics", "best-response", "--order", "2:1"],
                 id="pairs_for_best_response"),
    pytest.param({"start": [1, 2]}, None, id="start_too_short"),
    pytest.param({"start": np.array([1, 3, 0, 3])}, None, id="start_array_woman_twice"),
    pytest.param({"start": [1, 5, 0, 2]}, None, id="start_woman_beyond_n"),
])
def test_analyse_refuses_an_order_or_a_start_that_does_not_fit_as_the_console(cli, tmp_path, options, args):
    # A start given as the matching itself is refused as the console refuses it in a file,
    # named as the parameter instead of the file.
    start = tmp_path / "start.txt"
    if args is None:
        start.write_text(" ".join(str(woman) for woman in options["start"]))
        args = ["--start", start]
    with pytest.raises(ValueError) as refused:
        stablematch.analyse(*stablematch.read_instance(FIXTURES / "first_4x4.txt"),
                            **{"dynamics": "random-swap", **options})
    status, _, err = cli("analyse", "--file", FIXTURES / "first_4x4.txt", "--dynamics", "random-swap", *args)
    assert status == 1
    assert str(refused.value).startswith(next(iter(options)))
    assert unquoted(err.replace(str(start), "start")) == unquoted(f"{refused.value}\n")


def test_analyse_raises_oserror_for_a_start_file_it_cannot_read_and_typeerror_for_no_matching(tmp_path):
    men, women = stablematch.read_instance(FIXTURES / "knuth_3x3.txt")
    with pytest.raises(OSError, match="none.txt"):
        stablematch.analyse(men, women, dynamics="random-swap", start=tmp_path / "none.txt")
    with pytest.raises(TypeError, match=r"^start: the woman of each man is a whole number, not 1\.5\.$"):
        stablematch.analyse(men, women, dynamics="random-swap", start=[1.5, 2, 3])
    with pytest.raises(ValueError, match=r"^order: each pair is \(man, woman\), not \(2, 1, 3\)\.$"):
        stablematch.analyse(men, women, dynamics="random-swap", order=[(2, 1, 3)])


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


def test_an_instance_drawn_or_read_is_analysed_where_it_lies():
    # draw's arrays view the instance: read-only, and taken back without a copy.
    men, women = stablematch.draw(6, 3)
    assert not men.flags.writeable and not women.flags.writeable
    with pytest.raises(ValueError):
        men[0, 0] = 2
    copies = men.copy(), women.copy()
    assert plain(stablematch.analyse(men, women)) == plain(stablematch.analyse(*copies, dynamics_seed=3))
    # A slice of the arrays is no instance of its own: it is copied and checked.
    with pytest.raises(ValueError):
        stablematch.analyse(men[:3, :3], women[:3, :3])


def test_analyse_releases_pythons_lock_so_threads_run_side_by_side():
    import threading
    import time
    men, women = stablematch.draw(400, 2)
    ticks = []
    done = threading.Event()

    def tick():
        while not done.is_set():
            ticks.append(time.monotonic())
            time.sleep(0.01)

    ticker = threading.Thread(target=tick)
    ticker.start()
    started = time.monotonic()
    stablematch.analyse(men, women, dynamics="roth-vande-vate", max_steps=200000)
    took = time.monotonic() - started
    done.set()
    ticker.join()
    # With the lock held the ticker could not run during the analysis.
    during = [t for t in ticks if started < t < started + took]
    assert took < 0.1 or len(during) >= min(5, took / 0.05), (took, len(during))

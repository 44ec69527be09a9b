"""Drawing, reading and writing instances: the same instances, files and messages as the
console program's instance and analyse commands."""

import json
import re

import numpy as np
import pytest

import stablematch
from conftest import FIXTURES, plain, ranks_text, unquoted

DRAWS = [
    pytest.param(1, 7, "uniform", id="one_person"),
    pytest.param(5, 1, "uniform", id="uniform_small"),
    pytest.param(150, 2, "uniform", id="uniform_beyond_the_window"),
    pytest.param(9, 4, "mallows:0.5", id="mallows"),
    pytest.param(8, 18446744073709551615, "masterlist:0.25", id="masterlist_largest_seed"),
    pytest.param(7, 1, "euclidean:2", id="euclidean"),
]


@pytest.mark.parametrize("n, seed, model", DRAWS)
def test_draw_is_the_instance_command_writes(cli, n, seed, model):
    men, women = stablematch.draw(n, seed, model)
    status, out, err = cli("instance", "--n", n, "--seed", seed, "--model", model)
    assert status == 0, err
    assert ranks_text(men, women) == [int(value) for value in out.split()]
    for matrix in (men, women):
        assert matrix.shape == (n, n) and np.issubdtype(matrix.dtype, np.integer)
        assert (np.sort(matrix, axis=1) == np.arange(1, n + 1)).all()


@pytest.mark.parametrize("args, option", [
    pytest.param((0, 1), "n", id="no_people"),
    pytest.param((30001, 1), "n", id="beyond_the_largest_n"),
    pytest.param((5, -1), "seed", id="negative_seed"),
    pytest.param((5, 2**64), "seed", id="seed_beyond_64_bits"),
    pytest.param((5, 1, "mallows:2"), "model", id="dispersion_above_1"),
    pytest.param((5, 1, "mallows:0.2,0.5"), "model", id="a_sweep"),
    pytest.param((5, 1, "gaussian"), "model", id="unknown_model"),
])
def test_draw_refuses_what_the_instance_command_refuses(cli, args, option):
    n, seed, model = (*args, "uniform")[:3]
    with pytest.raises(ValueError) as refused:
        stablematch.draw(n, seed, model)
    status, _, err = cli("instance", "--n", n, "--seed", seed, "--model", model)
    assert status == 2
    assert unquoted(err) == unquoted(f"{refused.value} See stablematch-cli instance --help.\n")
    assert str(refused.value).startswith(option + " ")


@pytest.mark.parametrize("format", ["ranks", "lists", "json"])
@pytest.mark.parametrize("n, seed, model", [DRAWS[1], DRAWS[3]])
def test_written_files_are_the_instance_commands_and_read_back(cli, tmp_path, format, n, seed, model):
    men, women = stablematch.draw(n, seed, model)
    source = f"stablematch-cli instance --n {n} --seed {seed}" + (f" --model {model}" if model != "uniform" else "")
    ours, theirs = tmp_path / f"ours.{format}", tmp_path / f"theirs.{format}"
    # The extension names the format, as it does for reading.
    stablematch.write_instance(ours if format != "ranks" else tmp_path / "ours.txt", men, women, source=source)
    if format == "ranks":
        ours = tmp_path / "ours.txt"
    status, _, err = cli("instance", "--n", n, "--seed", seed, "--model", model, "--format", format, "--out", theirs)
    assert status == 0, err
    assert ours.read_bytes() == theirs.read_bytes()
    for path in (ours, theirs):
        read_men, read_women = stablematch.read_instance(path)
        assert (read_men == men).all() and (read_women == women).all()
    # format= must be the extension's, both ways: a file written in another format would be
    # read back as another instance by every reader. The console refuses the same.
    read_men, read_women = stablematch.read_instance(ours, format=format)
    assert (read_men == men).all() and (read_women == women).all()
    other = tmp_path / ("named.lists" if format == "ranks" else "named.dat")
    with pytest.raises(ValueError) as refused:
        stablematch.write_instance(other, men, women, format=format)
    status, _, err = cli("instance", "--n", n, "--seed", seed, "--model", model, "--format", format, "--out", other)
    assert (status, unquoted(err)) == (2, unquoted(f"{refused.value} See stablematch-cli instance --help.\n"))
    assert not other.exists()
    contradicting = "json" if format == "lists" else "lists"
    with pytest.raises(ValueError) as refused:
        stablematch.read_instance(ours, format=contradicting)
    status, _, err = cli("analyse", "--format", contradicting, "--file", ours)
    assert (status, unquoted(err)) == (2, unquoted(f"{refused.value} See stablematch-cli analyse --help.\n"))


def test_lists_of_lists_and_any_integer_type_are_instances(tmp_path):
    men, women = [[2, 3, 1], [1, 2, 3], [3, 2, 1]], np.array([[1, 3, 2], [2, 3, 1], [1, 2, 3]], dtype=np.uint8)
    stablematch.write_instance(tmp_path / "sample.txt", men, women)
    assert (tmp_path / "sample.txt").read_text().split() == "3 2 3 1 1 2 3 3 2 1 1 3 2 2 3 1 1 2 3".split()


@pytest.mark.parametrize("name, content, error", [
    pytest.param("bad.lists", "2\n1 2\n2 x\n1 2\n1 2\n", ValueError, id="lists_value_not_a_number"),
    pytest.param("bad.json", '{"n": 2, "men": [[1, 2], [2, 1]], "women": [[1, 2]]}', ValueError, id="json_too_few_lists"),
    pytest.param("bad.txt", "3\n1 2 3\n", ValueError, id="ranks_ends_early"),
    pytest.param("twice.json", '{"n": 1, "men": [[1]],\n "women": [[1]], "men": [[1]]}', ValueError, id="json_key_twice"),
    pytest.param("accent.lists", "2\n1 \u00e9\n", ValueError, id="lists_value_as_written"),
    pytest.param("big.txt", "30001\n", ValueError, id="n_beyond_30000"),
    pytest.param("missing.txt", None, OSError, id="no_such_file"),
    pytest.param("folder.json", "folder", OSError, id="a_folder"),
])
def test_unreadable_files_raise_the_console_message(cli, tmp_path, name, content, error):
    path = tmp_path / name
    if content == "folder":
        path.mkdir()
    elif content is not None:
        path.write_text(content)
    with pytest.raises(error) as refused:
        stablematch.read_instance(path)
    assert type(refused.value) is error
    status, _, err = cli("analyse", "--file", path)
    assert status == 1
    assert err == f"{refused.value}\n"


def test_unwritable_files_raise_and_leave_what_was_there(tmp_path):
    men, women = stablematch.draw(3, 1)
    (tmp_path / "folder.txt").mkdir()
    with pytest.raises(OSError, match="folder.txt"):
        stablematch.write_instance(tmp_path / "folder.txt", men, women)
    (tmp_path / "link.txt").symlink_to(tmp_path / "kept.txt")
    (tmp_path / "kept.txt").write_text("mine")
    with pytest.raises(OSError, match="link.txt"):
        stablematch.write_instance(tmp_path / "link.txt", men, women)
    assert (tmp_path / "kept.txt").read_text() == "mine"
    with pytest.raises(OSError):
        stablematch.write_instance(tmp_path / "no" / "such" / "folder.txt", men, women)
    with pytest.raises(ValueError, match="^format must be ranks, lists or json, not 'xml'.$"):
        stablematch.write_instance(tmp_path / "x.xml", men, women, format="xml")
    assert sorted(path.name for path in tmp_path.iterdir()) == ["folder.txt", "kept.txt", "link.txt"]


SAMPLE_MEN = [[2, 3, 1], [1, 2, 3], [3, 2, 1]]
SAMPLE_WOMEN = [[1, 3, 2], [2, 3, 1], [1, 2, 3]]


@pytest.mark.parametrize("men, women, error, message", [
    pytest.param(np.array(SAMPLE_MEN, dtype=float), SAMPLE_WOMEN, TypeError,
                 "men must hold whole numbers (ranks from 1), not values of type float64.", id="floats"),
    pytest.param(SAMPLE_MEN, [["a"]], TypeError,
                 "women must hold whole numbers (ranks from 1), not values of type <U1.", id="text"),
    pytest.param([1, 2, 3], SAMPLE_WOMEN, ValueError,
                 "men must be an n x n matrix of ranks, not an array of 1 dimensions.", id="one_dimension"),
    pytest.param(SAMPLE_MEN, [[1, 2], [2, 1]], ValueError,
                 "men and women must both be n x n matrices of ranks, not 3 x 3 and 2 x 2.", id="sizes_differ"),
    pytest.param(np.zeros((0, 0), dtype=int), np.zeros((0, 0), dtype=int), ValueError,
                 "the matrix size n must be from 1 to 30000, found 0.", id="no_people"),
    pytest.param([[2, 3, 1], [1, 2, 3], [3, 2, 2]], SAMPLE_WOMEN, ValueError,
                 "rank 2 appears twice in row 3 of the male matrix; each row must hold each rank from 1 to 3 "
                 "exactly once.", id="repeated_rank"),
    pytest.param(SAMPLE_MEN, [[1, 3, 2], [2, 3, 1], [1, 2, 2**40]], ValueError,
                 "rank 1099511627776 in row 3 of the female matrix is outside 1 to 3.", id="rank_beyond_int"),
    pytest.param(SAMPLE_MEN, [[0, 1, 2], [2, 3, 1], [1, 2, 3]], ValueError,
                 "rank 0 in row 1 of the female matrix is outside 1 to 3.", id="ranks_from_0"),
    pytest.param(SAMPLE_MEN, np.array([[1, 3, 2], [2, 3, 1], [1, 2, 2**63]], dtype=np.uint64), ValueError,
                 "rank 9223372036854775808 in row 3 of the female matrix is outside 1 to 3.", id="unsigned_2_to_63"),
    pytest.param(np.array([[2, 3, 1], [1, 2, 3], [2**32 + 3, 2, 1]], dtype=np.uint64), SAMPLE_WOMEN, ValueError,
                 "rank 4294967299 in row 3 of the male matrix is outside 1 to 3.", id="unsigned_beyond_32_bits"),
    pytest.param(np.array(SAMPLE_MEN, dtype=np.int8), np.array([[1, 3, 2], [2, 3, 1], [1, 2, 255]], dtype=np.uint8),
                 ValueError, "rank 255 in row 3 of the female matrix is outside 1 to 3.", id="bytes_of_both_signs"),
])
def test_matrices_that_are_no_instance_are_refused_by_every_function(tmp_path, men, women, error, message):
    calls = [lambda: stablematch.run(men, women), lambda: stablematch.analyse(men, women),
             lambda: stablematch.write_instance(tmp_path / "x.txt", men, women)]
    for call in calls:
        with pytest.raises(error) as refused:
            call()
        assert str(refused.value) == message
    assert not (tmp_path / "x.txt").exists()


@pytest.mark.parametrize("name", ["named.txt", "named.lists", "named.json"])
@pytest.mark.parametrize("names", [
    pytest.param({"men": ["Ann", "", "Bo"], "women": None}, id="some_men"),
    pytest.param({"men": ["a", "b", "c"], "women": ["x", "y", "z"]}, id="everyone"),
    pytest.param(None, id="nobody"),
])
def test_names_are_written_with_the_instance_and_read_back(cli, tmp_path, name, names):
    men, women = stablematch.draw(3, 5)
    stablematch.write_instance(tmp_path / name, men, women, names=names)
    read_men, read_women, read_names = stablematch.read_instance(tmp_path / name, names=True)
    assert (read_men == men).all() and (read_women == women).all()
    assert read_names == (names or {"men": None, "women": None})
    # The console reads the same instance from the named file.
    status, out, err = cli("analyse", "--json", "--file", tmp_path / name)
    assert status == 0, err
    assert plain(stablematch.analyse(men, women, dynamics_seed=1)) == json.loads(out)
    # Without names=True, the matrices alone, as before.
    assert len(stablematch.read_instance(tmp_path / name)) == 2


@pytest.mark.parametrize("names, message", [
    pytest.param({"men": ["a", "b"]}, 'names["men"] must hold 3 names, one for each man', id="too_few"),
    pytest.param({"women": ["a", "b", "a"]}, "names[\"women\"] gives 'a' twice", id="twice"),
    pytest.param({"boys": ["a", "b", "c"]}, "names has the key 'boys'", id="unknown_side"),
])
def test_names_that_do_not_fit_are_refused_before_anything_is_written(tmp_path, names, message):
    men, women = stablematch.draw(3, 5)
    with pytest.raises(ValueError, match=re.escape(message)):
        stablematch.write_instance(tmp_path / "named.json", men, women, names=names)
    assert not (tmp_path / "named.json").exists()

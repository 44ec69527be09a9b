"""What every test of the module shares: the real stablematch-cli to compare with, and the
committed instances. The CTest entry sets STABLEMATCH_CLI and STABLEMATCH_SOURCE and puts the
built module on PYTHONPATH."""

import json
import os
import re
import subprocess
from pathlib import Path

import numpy as np
import pytest

SOURCE = Path(os.environ.get("STABLEMATCH_SOURCE", Path(__file__).resolve().parents[2]))
FIXTURES = SOURCE / "tests" / "fixtures"
EXAMPLES = SOURCE / "examples"


class Console:
    """Runs the console program and returns (status, standard output, standard error)."""

    def __init__(self, program):
        self.program = program

    def __call__(self, *args, cwd=None):
        done = subprocess.run([self.program, *map(str, args)], capture_output=True, text=True, cwd=cwd,
                              timeout=300)
        return done.returncode, done.stdout, done.stderr

    def json(self, *args):
        status, out, err = self(*args)
        assert status == 0, err
        return json.loads(out)


@pytest.fixture(scope="session")
def cli():
    program = os.environ.get("STABLEMATCH_CLI")
    assert program, "STABLEMATCH_CLI names the stablematch-cli to compare with"
    return Console(program)


def unquoted(message):
    """A refusal with each option or parameter spelled as Python spells it and no quotes: the
    console quotes the text it was given, the module the value, and names the same setting
    with the same words."""
    return re.sub(r"--([a-z][a-z-]*)", lambda m: m.group(1).replace("-", "_"), message).replace("'", "")


def plain(value):
    """The module's result as json.loads gives the console's: numpy arrays as lists."""
    if isinstance(value, np.ndarray):
        return value.tolist()
    if isinstance(value, dict):
        return {key: plain(item) for key, item in value.items()}
    if isinstance(value, list):
        return [plain(item) for item in value]
    return value


def ranks_text(men, women):
    """The ranks data file's text of two matrices, as the writer lays it out."""
    n = len(men)
    return [n] + [int(rank) for row in men for rank in row] + [int(rank) for row in women for rank in row]

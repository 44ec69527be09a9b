"""The module as a whole: its version is the console program's, its help names every function,
and Ctrl+C interrupts every long call."""

import os
import subprocess
import sys

import pytest

import stablematch


def test_version_is_the_consoles(cli):
    status, out, _ = cli("--version")
    assert status == 0 and out == f"stablematch-cli {stablematch.__version__}\n"


def test_every_function_explains_itself():
    for name in ("draw", "read_instance", "write_instance", "run", "analyse", "experiment"):
        assert getattr(stablematch, name).__doc__.startswith(name + "(")


# Each call that can run for long, in a process of its own that sends itself SIGINT from a timer
# thread half a second in, as Ctrl+C would: the call raises KeyboardInterrupt within moments
# (every long loop looks for it while Python's lock is released), not once its work is done.
@pytest.mark.parametrize("prepare, call", [
    pytest.param("men, women = stablematch.draw(300, 1)",
                 "stablematch.analyse(men, women, dynamics='roth-vande-vate', max_steps=3000000)",
                 id="analyse_during_the_dynamics"),
    pytest.param("men, women = stablematch.draw(6000, 2)", "stablematch.run(men, women, max_swaps=0)",
                 id="run_whose_swaps_never_stop"),
    pytest.param("men, women = stablematch.draw(6000, 2)",
                 "stablematch.analyse(men, women, max_swaps=0, cap=10**9)",
                 id="analyse_enumerating_or_searching_the_cycle_without_bound"),
    pytest.param("pass", "stablematch.experiment(sizes=[6000], trials=2, jobs=2)",
                 id="experiment_of_large_instances"),
    pytest.param("pass", "stablematch.draw(8000, 1)", id="draw_of_a_large_instance"),
])
def test_ctrl_c_raises_keyboard_interrupt_within_moments(prepare, call):
    script = ("import os, signal, threading, time, stablematch\n"
              f"{prepare}\n"
              "sent = []\n"
              "def interrupt():\n"
              "    sent.append(time.monotonic())\n"
              "    os.kill(os.getpid(), signal.SIGINT)\n"
              "threading.Timer(0.5, interrupt).start()\n"
              "try:\n"
              f"    {call}\n"
              "    print('finished')\n"
              "except KeyboardInterrupt:\n"
              "    print(f'interrupted after {time.monotonic() - sent[0]:.2f} s')\n")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    words = done.stdout.split()
    assert words[0] == "interrupted", done.stdout
    # Filling a new instance's tables with zeros cannot be interrupted: a memset in an ordinary
    # build, seconds under the sanitizers' instrumented stores.
    assert float(words[2]) < (6 if os.environ.get("SANITIZED") else 2), done.stdout


@pytest.mark.skipif(bool(os.environ.get("SANITIZED")),
                    reason="the sanitizer tree makes no stub: its module loads only with the sanitizers preloaded")
def test_the_stub_states_each_functions_own_parameters_and_defaults():
    # The stub beside the module is made from the docstrings' typed first lines; the binding's
    # own parameters and defaults are those its error message lists for a call it refuses.
    import ast
    import pathlib
    import re
    stub = ast.parse((pathlib.Path(stablematch.__file__).parent / "stablematch.pyi").read_text())
    defined = {node.name: node for node in stub.body if isinstance(node, ast.FunctionDef)}
    public = {name for name in dir(stablematch) if not name.startswith("_") and callable(getattr(stablematch, name))}
    assert set(defined) == public
    for name, node in defined.items():
        with pytest.raises(TypeError) as refused:
            getattr(stablematch, name)(not_a_parameter=None)
        listed = re.search(r"1\. \((.*)\) ->", str(refused.value)).group(1)
        bound = {}
        for parameter in re.split(r", (?=\w+:)", listed):
            head, _, default = parameter.partition(" = ")
            bound[head.split(":")[0]] = ast.literal_eval(default) if default else inspect_empty
        arguments = node.args.args
        defaults = [inspect_empty] * (len(arguments) - len(node.args.defaults)) + [
            ast.literal_eval(value) for value in node.args.defaults]
        assert {argument.arg: default for argument, default in zip(arguments, defaults)} == bound, name


inspect_empty = object()

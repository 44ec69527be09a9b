"""Writes stablematch.pyi, the module's type stub, from the module itself: each function's
docstring starts with its typed signature (made from the same defaults as the function's own),
so the stub and help() cannot disagree.

    python3 make_stub.py FOLDER    imports stablematch from FOLDER and writes FOLDER/stablematch.pyi
"""

import inspect
import pathlib
import sys

folder = pathlib.Path(sys.argv[1])
sys.path.insert(0, str(folder))
import stablematch  # noqa: E402

lines = ['"""' + inspect.cleandoc(stablematch.__doc__) + '"""', "", "import os", "", "import numpy",
         "from numpy.typing import ArrayLike", "", "__version__: str", ""]
for name in sorted(dir(stablematch)):
    function = getattr(stablematch, name)
    if name.startswith("_") or not callable(function):
        continue
    signature, _, text = function.__doc__.partition("\n")
    if not signature.startswith(name + "(") or "->" not in signature:
        sys.exit(f"make_stub.py: {name}'s docstring does not start with its typed signature: {signature!r}")
    text = text.strip().replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    lines += ["", f"def {signature}:", f'    """{text}"""', "    ..."]
(folder / "stablematch.pyi").write_text("\n".join(lines) + "\n")

#!/usr/bin/env python3
"""The include check on small made-up source trees: each planted fault is found, a sound tree
passes."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import include_layers  # noqa: E402


class IncludeLayers(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder)
            for name, text in files.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text, encoding="utf-8")
            return include_layers.main(src)

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.check({
            "common/money.h": "#include <cstdint>\n",
            "store/store.h": '#include "common/money.h"\n',
            "memos/memo_list.h": '#include "store/store.h"\n',
            "memos/memo_screen.h": "#include <QObject>\n#include \"screen_kit/screen_list.h\"\n",
            "store/store_test.cpp": '#include "memos/memo_list.h"\n#include "testing/temp.h"\n',
            "testing/temp.h": '#include "shell/shell.h"\n',
        }), 0)

    def test_each_planted_fault_fails(self):
        cases = {
            "an include from a lower folder": {"store/data_file.cpp": '#include "memos/memo_list.h"\n'},
            "two folders including each other": {
                "securities/market_types.h": '#include "securities_reports/fees.h"\n',
                "securities_reports/fees.h": '#include "securities/market_types.h"\n'},
            "Qt in a core header": {"securities/session.h": "#include <QWidget>\n"},
            "a screen header in the core": {"securities/figures.h": '#include "platform/list_view.h"\n'},
            "a fixture outside testing/": {"memos/memo_list.cpp": '#include "testing/temp.h"\n'},
            "a folder in no layer": {"charts/chart.h": "#pragma once\n"},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(self.check(files), 1)


class SourceTree(unittest.TestCase):
    def test_the_project_keeps_its_layers(self):
        src = pathlib.Path(__file__).resolve().parent.parent / "src"
        self.assertEqual(include_layers.main(src), 0)


if __name__ == "__main__":
    unittest.main()

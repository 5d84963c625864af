#!/usr/bin/env python3
"""The include check on small made-up source trees: each planted fault is found, a sound tree
passes."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import include_layers  # noqa: E402


class IncludeLayers(unittest.TestCase):
    def check(self, files):
        """The exit status, and what the check printed."""
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder)
            for name, text in files.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text, encoding="utf-8")
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                status = include_layers.main(src)
            return status, printed.getvalue()

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.check({
            "common/text.h": "#include <string>\n#include <gtest/gtest.h>\n",
            "common/money.h": "#include <cstdint>\n",
            "store/store.h": '#include "common/money.h"\n',
            "memos/memo_list.h": '#include "store/store.h"\n',
            "memos/memo_screen.h": "#include <QObject>\n#include \"screen_kit/screen_list.h\"\n",
            "store/store_test.cpp": '#include "memos/memo_list.h"\n#include "testing/temp.h"\n',
            "testing/temp.h": '#include "shell/shell.h"\n',
        }), (0, ""))

    def test_each_planted_fault_fails(self):
        cases = {
            "an include from a lower folder": (
                {"store/data_file.cpp": '#include "memos/memo_list.h"\n'},
                "src/store/data_file.cpp:1: store/ includes memos/memo_list.h from a higher layer"),
            "the same without a space": (
                {"store/data_file.cpp": '#include"memos/memo_list.h"\n'},
                "store/ includes memos/memo_list.h"),
            "the same in angle brackets": (
                {"store/data_file.cpp": "#include <memos/memo_list.h>\n"},
                "store/ includes memos/memo_list.h"),
            "a path that climbs": (
                {"store/data_file.cpp": '#include "store/../memos/memo_list.h"\n'},
                "includes store/../memos/memo_list.h"),
            "two folders including each other": (
                {"securities/market_types.h": '#include "securities_reports/fees.h"\n',
                 "securities_reports/fees.h": '#include "securities/market_types.h"\n'},
                "securities/ includes securities_reports/fees.h from a higher layer"),
            "Qt in a core header": (
                {"securities/session.h": "#include <QWidget>\n"},
                "src/securities/session.h:1: a core file includes Qt"),
            "Qt in a core file of another suffix": (
                {"securities/session.hpp": "#include<QWidget>\n"},
                "src/securities/session.hpp:1: a core file includes Qt"),
            "a screen header in the core": (
                {"securities/figures.h": '#include "platform/list_view.h"\n'},
                "a core file includes the UI header platform/list_view.h"),
            "a fixture outside testing/": (
                {"memos/memo_list.cpp": '#include "testing/temp.h"\n'},
                "memos/ includes testing/temp.h from a higher layer"),
            "a folder in no layer": (
                {"charts/chart.h": "#pragma once\n"}, "src/charts/ is in no layer"),
            "a file in no folder": (
                {"loose.cpp": "int x;\n"}, "src/loose.cpp is in no folder"),
        }
        for name, (files, said) in cases.items():
            with self.subTest(name):
                status, printed = self.check(files)
                self.assertEqual(status, 1)
                self.assertIn(said, printed)


class SourceTree(unittest.TestCase):
    def test_the_project_keeps_its_layers(self):
        src = pathlib.Path(__file__).resolve().parent.parent / "src"
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.assertEqual(include_layers.main(src), 0, printed.getvalue())


if __name__ == "__main__":
    unittest.main()

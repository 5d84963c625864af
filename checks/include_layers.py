#!/usr/bin/env python3
"""Fails when an #include in src/ runs from a lower folder to a higher one, or when a core file
takes in a Qt or screen header.

The folders, lowest first. A file may include its own folder and the folders before it; the order
being a line, no two folders can include each other. Tests (`*_test.cpp`) and `testing/` stand
above every folder: they may include any of them, and nothing else may include `testing/`.
"""
import pathlib
import re
import sys

LAYERS = [
    "common",
    "platform",
    "resources",
    "store",
    "undo",
    "screen_kit",
    "accounts",
    "currencies",
    "household",
    "bills",
    "memos",
    "prices",
    "securities",
    "securities_reports",
    "calculators",
    "account_list",
    "startup",
    "shell",
    "app",
    "testing",
]
# Folders of Qt code throughout; elsewhere only screens, dialogs and widgets may use Qt. The
# dialog templates of resources/ are plain data that the core may read its field lengths from.
UI_FOLDERS = {"platform", "resources", "screen_kit", "shell", "testing"}
UI_NAME = re.compile(r"_(screen|dialog|widget)s?(_test)?\.(h|cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".cc", ".cpp")


def is_test(path):
    return path.name.endswith("_test.cpp") or path.parts[0] == "testing"


def is_core(path):
    return path.parts[0] not in UI_FOLDERS and not UI_NAME.search(path.name) and path.parts[0] != "app"


def faults_of(src, relative):
    path = src / relative
    folder = relative.parts[0]
    faults = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"src/{relative}:{number}"
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, included = match.groups()
        parts = included.split("/")
        if bracket == "<" and parts[0].startswith("Q"):
            if is_core(relative):
                faults.append(f"{where}: a core file includes Qt; name it as a screen, dialog or "
                              "widget")
            continue
        if ".." in parts or included.startswith("/"):
            faults.append(f"{where}: includes {included}; name a project header from src/")
            continue
        if len(parts) < 2 or (bracket == "<" and parts[0] not in LAYERS):
            continue  # a header of the library or the system
        target, name = parts[0], "/".join(parts[1:])
        if target not in LAYERS:
            faults.append(f"{where}: includes from {target}/, which is in no layer")
        elif not is_test(relative) and LAYERS.index(target) > LAYERS.index(folder):
            faults.append(f"{where}: {folder}/ includes {target}/{name} from a higher layer")
        elif is_core(relative) and not is_test(relative) and target != "resources" and (
                target in UI_FOLDERS or UI_NAME.search(name)):
            faults.append(f"{where}: a core file includes the UI header {target}/{name}")
    return faults


def main(src):
    src = pathlib.Path(src)
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in LAYERS:
            faults.append(f"src/{folder.name}/ is in no layer: add it to LAYERS")
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        if path.parent == src:
            faults.append(f"src/{path.name} is in no folder: put it in the folder of its layer")
            continue
        faults.extend(faults_of(src, path.relative_to(src)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))

#!/usr/bin/env python3
"""Opens the CSV files of cvtool export-csv in LibreOffice (headless, converted to a workbook) and
holds every cell against the same file read with Python's csv module: the Chinese titles and
marks arrive as they were written, every number as a number of the same value, every empty field
as an empty cell. Each item of the catalogue, the first with a margin of 1.5 dB in mode 1, with
"," and ".", with ";" and "," (opened as a German spreadsheet does) and with --octaves.

Usage: check_csv_office.py CVTOOL CATALOGUE WORKDIR
Exits 77 (skipped) when LibreOffice or python3-openpyxl is not installed.
"""

import csv
import json
import os
import shutil
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("python3-openpyxl is not installed: skipped")
    sys.exit(77)

SOFFICE = shutil.which("soffice")
if not SOFFICE:
    print("LibreOffice is not installed: skipped")
    sys.exit(77)

FAILURES = []

# The CSV import's options: field separator, text delimiter, UTF-8, from line 1; with ";" the
# language German (1031), whose decimal separator is ",".
POINT_FILTER = "CSV:44,34,76,1"
COMMA_FILTER = "CSV:59,34,76,1,,1031"


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, **kwargs)
    if result.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.decode()}")
    return result.stdout


def convert(paths, infilter, workdir):
    """The workbooks LibreOffice makes of the CSV files, with a profile and home of its own."""
    out = os.path.join(workdir, "office")
    env = dict(os.environ, HOME=workdir)
    profile = "file://" + os.path.join(workdir, "profile")
    run([SOFFICE, f"-env:UserInstallation={profile}", "--headless", "--norestore",
         f"--infilter={infilter}", "--convert-to", "xlsx", "--outdir", out, *paths], env=env,
        timeout=300)
    return {p: os.path.join(out, os.path.splitext(os.path.basename(p))[0] + ".xlsx")
            for p in paths}


def number(field, decimal_comma):
    text = field.replace(",", ".") if decimal_comma else field
    try:
        return float(text)
    except ValueError:
        return None


def compare(path, workbook, decimal_comma, name):
    with open(path, encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(f, delimiter=";" if decimal_comma else ","))
    cells = list(openpyxl.load_workbook(workbook).active.iter_rows(values_only=True))
    where = os.path.basename(path)
    check(lines[0][0] == f"名称: {name}", f"{where}: first field {lines[0][0]!r}")
    check(len(cells) >= len([line for line in lines if line]),
          f"{where}: {len(cells)} rows in LibreOffice")
    numbers = 0
    # LibreOffice leaves out the empty lines between the blocks at the end only.
    for r, line in enumerate(lines):
        row = list(cells[r]) if r < len(cells) else []
        row += [None] * (len(line) - len(row))
        for c, field in enumerate(line):
            got = row[c]
            at = f"{where} line {r + 1} field {c + 1}"
            value = number(field, decimal_comma)
            if field == "":
                check(got is None, f"{at}: {got!r} for an empty field")
            elif value is not None:
                numbers += 1
                check(isinstance(got, (int, float)) and abs(got - value) < 1e-9,
                      f"{at}: {got!r} for {field!r}")
            else:
                check(got == field, f"{at}: {got!r} for {field!r}")
    check(numbers > 0, f"{where}: no numbers")
    return lines


def main():
    cvtool, catalogue, workdir = sys.argv[1:4]
    os.makedirs(workdir, exist_ok=True)
    dump = json.loads(run([cvtool, "dump", catalogue]))
    dump["Items"][0]["Extension"] = {"Modes": [{"Margin": 1.5}]}
    for item in dump["Items"]:
        item.pop("Picture", None)
    source = os.path.join(workdir, "margin.json")
    with open(source, "w", encoding="utf-8") as f:
        json.dump(dump, f, ensure_ascii=False)
    with_margin = os.path.join(workdir, "margin.cv")
    run([cvtool, "import", source, with_margin])

    variants = {"point": [], "comma": ["--decimal-comma"], "octaves": ["--octaves"],
                "octaves-comma": ["--octaves", "--decimal-comma"]}
    files = {}
    for index, item in enumerate(dump["Items"]):
        for label, options in variants.items():
            path = os.path.join(workdir, f"item{index}-{label}.csv")
            run([cvtool, "export-csv", with_margin, "--item", str(index), *options, path])
            files[path] = (item["Name"], "--decimal-comma" in options, index, label)
    books = convert([p for p, v in files.items() if not v[1]], POINT_FILTER, workdir)
    books.update(convert([p for p, v in files.items() if v[1]], COMMA_FILTER, workdir))
    for path, (name, decimal_comma, index, label) in files.items():
        lines = compare(path, books[path], decimal_comma, name)
        if index == 0:
            # The margin is the number 1.5 in every row of mode 1 and in no other mode.
            columns = next(line for line in lines if line and line[0] == "V 轮毂高度 [m/s]")
            margin = columns.index("裕量 [dB]")
            margins, mode = {}, None
            for line in lines:
                if len(line) == 1 and line[0].startswith("模式 "):
                    mode = line[0]
                elif len(line) == len(columns) and line != columns:
                    margins.setdefault(mode, set()).add(line[margin])
            want = {m: {"1,5" if decimal_comma else "1.5"} if m == "模式 1" else {""}
                    for m in margins}
            check(len(margins) == 3 and margins == want, f"{path}: margins {margins!r}")

    for failure in FAILURES[:50]:
        print(failure)
    print(f"{'failed' if FAILURES else 'passed'}: {len(FAILURES)} differences in {len(files)} files")
    sys.exit(1 if FAILURES else 0)


main()

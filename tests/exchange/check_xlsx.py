#!/usr/bin/env python3
"""Reads back the workbooks cvtool export-xlsx writes and holds them against the CSV of the same
item and against cvtool dump --recalc.

For every item of the catalogue: a sheet of the item's data first, then one sheet per block of
the CSV with its title as the name, the CSV's column titles, the same numbers to 0.1 dB (stored
as numbers, an empty field as an empty cell) and the same 是/否 marks. A catalogue made from the
sample with no power in one mode and an incomplete reference spectrum gives empty cells.

Usage: check_xlsx.py CVTOOL CATALOGUE WORKDIR
Exits 77 (skipped) when python3-openpyxl is not installed.
"""

import csv
import io
import json
import os
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("python3-openpyxl is not installed: skipped")
    sys.exit(77)

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def run(args):
    result = subprocess.run(args, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.decode()}")
    return result.stdout


def csv_blocks(path):
    """The CSV's blocks as (title, column titles, rows)."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(io.StringIO(f.read())))
    blocks = []
    i = 3  # the header line, the note and the empty line before the first block
    while i < len(lines):
        title = lines[i][0]
        i += 1
        if lines[i][0].startswith("缺少频带"):
            i += 1
        columns = lines[i]
        i += 1
        rows = []
        while i < len(lines) and lines[i]:
            rows.append(lines[i])
            i += 1
        blocks.append((title, columns, rows))
        i += 1
    return blocks


def item_data(sheet):
    return {row[0]: row[1] for row in sheet.iter_rows(values_only=True) if row[0]}


def check_item(cvtool, catalogue, index, item, workdir, extra=(), label=""):
    name = f"{os.path.basename(catalogue)} item {index}{label}"
    xlsx = os.path.join(workdir, f"item{index}{label.replace(' ', '')}.xlsx")
    csv_path = os.path.join(workdir, f"item{index}{label.replace(' ', '')}.csv")
    common = [catalogue, "--item", str(index), *extra]
    run([cvtool, "export-xlsx", *common, xlsx])
    run([cvtool, "export-csv", *common, csv_path])
    book = openpyxl.load_workbook(xlsx)
    blocks = csv_blocks(csv_path)
    sheets = book.worksheets
    check(len(sheets) == len(blocks) + 1, f"{name}: {len(sheets)} sheets for {len(blocks)} blocks")
    for sheet in sheets:
        check(len(sheet.title) <= 31 and not any(c in sheet.title for c in "[]:*?/\\"),
              f"{name}: sheet name {sheet.title!r}")

    data = item_data(sheets[0])
    check(sheets[0].title == "项目数据", f"{name}: first sheet {sheets[0].title!r}")
    for label_text, key in (("名称", "Name"), ("制造商", "Manufacturer"), ("类型", "CVTYpe")):
        check(data.get(label_text) == (item[key] or None),
              f"{name}: {label_text} {data.get(label_text)!r}")
    for label_text, key in (("轮毂高度 [米]", "HubHeight"), ("转子直径 [米]", "RotorWidth"),
                            ("切入速度 [m/s]", "CutInSpeed"), ("切出速度 [m/s]", "CutOutSpeed")):
        check(data.get(label_text) == item[key], f"{name}: {label_text} {data.get(label_text)!r}")
    roughness = "参考粗糙度 [m]" if item["Kind"] == "product" else "粗糙度 [m]"
    check(data.get(roughness) == item["Roughness"], f"{name}: roughness {data.get(roughness)!r}")
    linear = item["Kind"] != "product" and item["ResultType"] == 1
    weighting = "线性 [dB]" if linear else "A计权 [dB(A)]"
    check(data.get("声功率级") == weighting, f"{name}: weighting {data.get('声功率级')!r}")
    notes = [row[1] for row in sheets[0].iter_rows(values_only=True)
             if row[1] and (row[0] in (None, "备注"))]
    check(notes == item["Notes"], f"{name}: notes {notes!r}")

    for (title, columns, rows), sheet in zip(blocks, sheets[1:]):
        where = f"{name}, {title}"
        check(sheet.title == title, f"{where}: sheet named {sheet.title!r}")
        cells = list(sheet.iter_rows(values_only=True))
        check(list(cells[0]) == columns, f"{where}: column titles {cells[0]!r}")
        check(len(cells) - 1 == len(rows), f"{where}: {len(cells) - 1} rows, the CSV {len(rows)}")
        marks = {columns.index(t) for t in ("在数据范围内", "功率在数据范围内") if t in columns}
        for got, want in zip(cells[1:], rows):
            got = list(got) + [None] * (len(want) - len(got))
            for c, (g, w) in enumerate(zip(got, want)):
                at = f"{where}, {want[0]} m/s, {columns[c]}"
                if c in marks:
                    check(g == (w or None), f"{at}: {g!r}, the CSV {w!r}")
                elif w == "":
                    check(g is None, f"{at}: {g!r} where the CSV has no value")
                else:
                    check(isinstance(g, (int, float)) and abs(g - float(w)) <= 0.05 + 1e-9,
                          f"{at}: {g!r}, the CSV {w}")
    return book, blocks


def main():
    cvtool, catalogue, workdir = sys.argv[1:4]
    os.makedirs(workdir, exist_ok=True)
    dump = json.loads(run([cvtool, "dump", catalogue, "--recalc"]))
    items = dump["Items"]
    check(len(items) == 4, f"the sample has {len(items)} items")
    for index, item in enumerate(items):
        book, blocks = check_item(cvtool, catalogue, index, item, workdir)
        # The weighted totals come last and from the row's own bands: L_WA of A-weighted bands
        # (L_WZ of a linear item's) is the row's total; L_WA,LF only for one-third octaves.
        linear = item["Kind"] == "measurement" and item["ResultType"] == 1
        for sheet in book.worksheets[1:]:
            cells = list(sheet.iter_rows(values_only=True))
            titles = list(cells[0])
            weighted = ["L_WA [dB(A)]", "L_WC [dB(C)]", "L_WZ [dB]"]
            if item["SpectrumSize"] == 27:
                weighted.append("L_WA,LF 25-160 Hz [dB(A)]")
            check(titles[-len(weighted):] == weighted, f"item {index}: last titles {titles!r}")
            total = titles.index("总计 [dB]" if linear else "总计 [dB(A)]")
            same = titles.index("L_WZ [dB]" if linear else "L_WA [dB(A)]")
            for row in cells[1:]:
                check(row[same] is not None and abs(row[same] - row[total]) <= 1e-9,
                      f"item {index} {sheet.title} {row[0]} m/s: {row[same]}, total {row[total]}")
        # The totals are the levels at hub height of the recalculated item.
        product = item["Kind"] == "product"
        for m, sheet in enumerate(book.worksheets[1:]):
            if not product or item["ResultType"] == 1:
                continue
            lw = item["Modes"][m]["LwHubHeight"]
            total = len(item["FreqSpectrum"]) + 1
            for row in list(sheet.iter_rows(values_only=True))[1:]:
                v = row[0]
                check(abs(row[total] - lw[v - 1]) <= 0.05,
                      f"item {index} mode {m + 1} {v} m/s: total {row[total]}, dump {lw[v - 1]}")

    # Worked by hand: hub 12 m/s is V10 12 / 1.434588 = 8.3648 m/s, between the power of 530 kW
    # at 8 and 790 kW at 9 m/s: 530 + 0.3648 * 260 = 624.8 kW.
    first = openpyxl.load_workbook(os.path.join(workdir, "item0.xlsx"))["模式 1"]
    titles = list(next(first.iter_rows(values_only=True)))
    power, inside = titles.index("功率 (V 轮毂高度) [kW]"), titles.index("在数据范围内")
    rows = {row[0]: row for row in list(first.iter_rows(values_only=True))[1:]}
    check(abs(rows[12][power] - 624.8) <= 0.05, f"item 0 mode 1 at 12 m/s: {rows[12][power]} kW")
    check(rows[4][inside] == "否" and rows[5][inside] == "是",
          "item 0 mode 1: the data start at 5 m/s")

    # One mode, inside the data only.
    book, blocks = check_item(cvtool, catalogue, 0, items[0], workdir,
                              ["--mode", "2", "--inside-data"], " mode 2 inside")
    check([s.title for s in book.worksheets] == ["项目数据", "模式 2"],
          f"--mode 2: sheets {book.sheetnames}")
    check(all(row[inside] == "是"
              for row in list(book.worksheets[1].iter_rows(values_only=True))[1:]),
          "--inside-data: a speed outside the data")

    # Octaves summed from a one-third-octave item's bands: the octave centres as titles, and the
    # item's sheet says what the bands are.
    thirds = next(i for i, item in enumerate(items) if item["SpectrumSize"] == 27)
    book, blocks = check_item(cvtool, catalogue, thirds, items[thirds], workdir, ["--octaves"],
                              " octaves")
    octave_titles = ["31.5 Hz", "63 Hz", "125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz",
                     "4000 Hz", "8000 Hz"]
    for sheet in book.worksheets[1:]:
        titles = list(next(sheet.iter_rows(values_only=True)))
        check(titles[1:10] == octave_titles, f"--octaves: {sheet.title} titles {titles!r}")
    check(item_data(book.worksheets[0]).get("频带", "").startswith("倍频程"),
          "--octaves: the item's sheet does not say the bands are octaves")

    # No power in mode 2 and a reference spectrum with a band missing: that band's cells and
    # the power's are empty, the other bands spread the total.
    edited = dict(items[0])
    edited["Spectrum"] = [-200] + items[0]["Spectrum"][1:]
    edited["Modes"] = [dict(mode) for mode in items[0]["Modes"]]
    edited["Modes"][1]["Power"] = [-200] * 25
    # A margin for mode 1 only: mode 2's source gave none.
    edited["Extension"] = {"Modes": [{"Margin": 1.5}]}
    edited.pop("Picture", None)
    source = os.path.join(workdir, "empty.json")
    with open(source, "w", encoding="utf-8") as f:
        json.dump({"Version": dump["Version"], "DBName": dump["DBName"], "Items": [edited]}, f,
                  ensure_ascii=False)
    empty = os.path.join(workdir, "empty.cv")
    run([cvtool, "import", source, empty])
    recalculated = json.loads(run([cvtool, "dump", empty, "--recalc"]))["Items"][0]
    book, blocks = check_item(cvtool, empty, 0, recalculated, workdir, (), " empty")
    titles = list(next(book["模式 2"].iter_rows(values_only=True)))
    total, margin = titles.index("总计 [dB(A)]"), titles.index("裕量 [dB]")
    power = titles.index("功率 (V 轮毂高度) [kW]")
    mode2 = list(book["模式 2"].iter_rows(values_only=True))[1:]
    check(mode2 and all(row[1] is None and all(c is not None for c in row[2:total])
                        and row[total] is not None
                        and all(c is None for c in row[margin:]) for row in mode2),
          f"empty values: {mode2[:2]!r}")
    mode1 = list(book["模式 1"].iter_rows(values_only=True))[1:]
    check(mode1 and all(row[margin] == 1.5 and row[power] is not None for row in mode1),
          f"the margin of mode 1: {[row[margin] for row in mode1]!r}")
    margins = {title: {row[margin] for row in rows} for title, _, rows in blocks}
    check(margins == {title: {"1.5" if title == "模式 1" else ""} for title, _, _ in blocks},
          f"the CSV's margins: {margins!r}")

    for failure in FAILURES:
        print(failure)
    print(f"{'failed' if FAILURES else 'passed'}: {len(FAILURES)} differences")
    sys.exit(1 if FAILURES else 0)


main()

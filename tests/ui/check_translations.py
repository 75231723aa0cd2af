#!/usr/bin/env python3
"""Fails when a text the user sees would not be translated.

1. Every Chinese literal in the sources passes through tr() or translate() (the scanner in
   scripts/untranslated-texts), so that the translation files can reach it.
2. lupdate, run over the sources into copies of the translation files, finds every marked text
   already there and translated: English for the Chinese texts in corvane_en.ts, Chinese for the
   English ones in corvane_zh_CN.ts. The kept files match the copies, so none holds a text the
   sources dropped.
3. Every translation keeps the placeholders (%1, %2 ...) of its source, and an English one holds
   no Chinese character.

Usage: check_translations.py LUPDATE SOURCE_ROOT WORK_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")


def main(lupdate_tool, root, work):
    root, work = pathlib.Path(root), pathlib.Path(work)
    sys.dont_write_bytecode = True  # nothing left behind in the source tree
    sys.path.insert(0, str(root / "scripts"))
    from translationfiles import CJK, FILES, lupdate
    work.mkdir(parents=True, exist_ok=True)
    faults = []
    scan = subprocess.run([sys.executable, str(root / "scripts/untranslated-texts"),
                           str(root / "src")], capture_output=True, text=True)
    if scan.returncode != 0:
        faults.append("Chinese texts outside tr() or translate():\n" + scan.stdout)
    for name, chinese in FILES.items():
        kept = root / "src/ui/translations" / name
        copy = work / name
        shutil.copyfile(kept, copy)
        lupdate(lupdate_tool, copy, [root / "src"], chinese)
        for context in ET.parse(copy).getroot().iter("context"):
            where = f"{name}: {context.findtext('name')}"
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                element = message.find("translation")
                translation = element.text or ""
                if element.get("type") == "unfinished" or not translation:
                    faults.append(f"{where}: no translation for \"{source}\"")
                    continue
                if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
                    faults.append(f"{where}: \"{translation}\" does not keep the placeholders "
                                  f"of \"{source}\"")
                if not chinese and CJK.search(translation):
                    faults.append(f"{where}: the English \"{translation}\" holds Chinese")
        if copy.read_text(encoding="utf-8") != kept.read_text(encoding="utf-8"):
            faults.append(f"{name} does not match the sources' texts: run "
                          "scripts/update-translations")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

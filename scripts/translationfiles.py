"""What the translation scripts and the translation check share: the two translation files, how
lupdate brings one up to date with the sources, and what counts as a Chinese character."""
import re
import subprocess

# The files in src/ui/translations, each with whether its language is Chinese.
FILES = {"corvane_zh_CN.ts": True, "corvane_en.ts": False}

CJK = re.compile("[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")

# lupdate would otherwise fill a new text with the translation of a similar one, unfinished.
NO_GUESSES = ["-disable-heuristic", "sametext", "-disable-heuristic", "similartext",
              "-disable-heuristic", "number"]


def lupdate(tool, ts, sources, chinese):
    """Merges the texts the sources mark into the file ts, dropping those they no longer mark."""
    # The English file translates from Chinese; the Chinese one holds texts of both languages.
    language = [] if chinese else ["-source-language", "zh_CN", "-target-language", "en"]
    subprocess.run([str(tool), "-silent", "-locations", "none", "-no-obsolete", *NO_GUESSES,
                    *language, *map(str, sources), "-ts", str(ts)], check=True,
                   capture_output=True)

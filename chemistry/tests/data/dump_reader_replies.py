"""Writes what the question reader and the window's pages answer to every question the tests hold, one
reply a line, so that two builds can be compared byte for byte (`cmp`) when a change must leave the
reader's behaviour as it was.

The questions: every question of reader_*.jsonl and routed_pages.jsonl, the documented questions of
data/chemistry-pack.json ("forms") with their check variants, and each of those two written with its
e-numbers as powers of ten, in the forms the probe test joins ("1.0 × 10^-3", "1.0 x 10^-3",
"1.0 * 10^-3", "1.0 × 10⁻³"). Each goes to the probe's ask op. With --page-probe, the page probe
(build/desktop/norvel-page-probe) then shows the page each question of routed_pages.jsonl opens and
every reading and card link that page offers, and, with --all-pages, the page every question above
opens.

Each line is the request, a tab and the reply as the program wrote it. The questions are cut into
--jobs parts that run side by side; the lines keep the questions' order.

Usage (from this folder):
  python3 dump_reader_replies.py ../../../build/tools/qv-probe out.txt \
      [--page-probe ../../../build/desktop/norvel-page-probe] [--all-pages] [--jobs 4]
"""
import argparse
import concurrent.futures
import glob
import json
import subprocess

PACK = "../../../data/chemistry-pack.json"
TIMES = [("\u00d7", False), ("x", False), ("*", False), ("\u00d7", True)]
SUPERSCRIPTS = dict(zip("0123456789-+", "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b\u207a"))


def table_questions(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line)["q"] for line in f if line.strip()]


def documented_questions():
    """The documented questions and their check variants, in the pack's order."""
    with open(PACK, encoding="utf-8") as f:
        forms = json.load(f)["forms"]
    questions = []
    for form in forms:
        questions.append(form["q"])
        questions += [check["q"] for check in form.get("checks", [])]
    return questions


def with_powers_of_ten(question, times, superscript):
    """The question with every e-number outside a list written with its power of ten, as the probe
    test writes it (ask_probe_test.cpp, with_powers_of_ten)."""
    def digit(i):
        return i < len(question) and "0" <= question[i] <= "9"

    def word_char(i):
        c = question[i]
        return digit(i) or c in "._" or "a" <= c <= "z" or "A" <= c <= "Z"

    out, depth, i = [], 0, 0
    while i < len(question):
        depth += 1 if question[i] == "[" else -1 if question[i] == "]" else 0
        j = i
        while digit(j) or (j < len(question) and question[j] == "."):
            j += 1
        mantissa_end = j
        number = depth == 0 and j > i and (i == 0 or not word_char(i - 1)) and j < len(question) and question[j] in "eE"
        exponent = j + 1
        if number and exponent < len(question) and question[exponent] in "-+":
            exponent += 1
        end = exponent
        while digit(end):
            end += 1
        number = (number and end > exponent and (end == len(question) or question[end] == "." or not word_char(end))
                  and not (end + 1 < len(question) and question[end] == "." and digit(end + 1)))
        if not number:
            out.append(question[i])
            i += 1
            continue
        power = question[mantissa_end + 1:end]
        out.append(question[i:mantissa_end] + " " + times + " 10")
        out.append("".join(SUPERSCRIPTS[c] for c in power) if superscript else "^" + power)
        i = end
    return "".join(out)


def run_part(program, lines):
    text = "".join(line + "\n" for line in lines)
    out = subprocess.run([program], input=text.encode("utf-8"), capture_output=True, check=True).stdout
    replies = out.decode("utf-8").split("\n")
    if replies and replies[-1] == "":
        replies.pop()
    assert len(replies) == len(lines), (program, len(replies), len(lines))
    return replies


def run(program, requests, jobs):
    """Each request (a dict) through the program, `jobs` parts side by side: the request lines and
    the replies, in order."""
    lines = [json.dumps(r, ensure_ascii=False) for r in requests]
    size = max(1, -(-len(lines) // jobs))
    parts = [lines[k:k + size] for k in range(0, len(lines), size)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        replies = [r for part in pool.map(lambda p: run_part(program, p), parts) for r in part]
    return list(zip(lines, replies))


def opened_from(question, reply):
    """The requests that open each reading a page offers and each capability a card links to."""
    page = json.loads(reply)
    ids = (page.get("page") or {}).get("offered", []) + (page.get("card") or {}).get("closest", [])
    return [{"question": question, "open": i} for i in ids]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("probe", help="the qv-probe program")
    parser.add_argument("out", help="the file the replies are written to")
    parser.add_argument("--page-probe", help="the norvel-page-probe program")
    parser.add_argument("--all-pages", action="store_true", help="show every question's page, not only the routed ones'")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    tables = sorted(glob.glob("reader_*.jsonl")) + ["routed_pages.jsonl"]
    asked = [q for path in tables for q in table_questions(path)]
    documented = documented_questions()
    rewritten = []
    for question in documented:
        if with_powers_of_ten(question, "\u00d7", False) != question:
            rewritten += [with_powers_of_ten(question, t, s) for t, s in TIMES]
    questions = asked + documented + rewritten
    lines = run(args.probe, [{"op": "ask", "question": q} for q in questions], args.jobs)
    if args.page_probe:
        routed = table_questions("routed_pages.jsonl")
        shown = run(args.page_probe, [{"question": q} for q in routed], args.jobs)
        opened = [r for q, (_, reply) in zip(routed, shown) for r in opened_from(q, reply)]
        lines += shown + run(args.page_probe, opened, args.jobs)
        if args.all_pages:
            lines += run(args.page_probe, [{"question": q} for q in questions], args.jobs)
    with open(args.out, "w", encoding="utf-8") as f:
        for request, reply in lines:
            f.write(request + "\t" + reply + "\n")
    print(f"{len(lines)} replies written to {args.out}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Merges procedure records and their documented questions into data/chemistry-pack.json.

    merge_pack_records.py RECORDS.json [PACK.json]

RECORDS.json holds {"procedures": [...], "forms": [...]}. A procedure replaces the pack's record
with the same key; the procedures are then sorted by key, and the forms are laid out as the
procedures' questions in that order (each question's form taken from RECORDS.json first, else from
the pack). Every other part of the pack file is kept byte for byte; each record is written on one
line with sorted keys, as the rest of the file is.
"""
import json
import sys


def record_text(record):
    return json.dumps(record, sort_keys=True, ensure_ascii=False, separators=(", ", ": "))


def section_text(name, records):
    if not records:
        return '  "%s": [],\n' % name
    lines = ['  "%s": [\n' % name]
    lines += ["    %s,\n" % record_text(r) for r in records[:-1]]
    lines.append("    %s\n" % record_text(records[-1]))
    lines.append("  ],\n")
    return "".join(lines)


def replace_section(text, name, records):
    head = '  "%s": [' % name
    start = text.index(head)
    if text.startswith(head + "],\n", start):
        end = start + len(head) + 3
    else:
        end = text.index("\n  ],\n", start) + len("\n  ],\n")
    return text[:start] + section_text(name, records) + text[end:]


def write_pack(path, text, procedures, forms):
    """Writes the pack text with its procedures and forms sections replaced."""
    text = replace_section(text, "procedures", procedures)
    text = replace_section(text, "forms", forms)
    json.loads(text)  # still one valid document
    open(path, "w", encoding="utf-8").write(text)


def main():
    records = json.load(open(sys.argv[1], encoding="utf-8"))
    path = sys.argv[2] if len(sys.argv) > 2 else "data/chemistry-pack.json"
    text = open(path, encoding="utf-8").read()
    pack = json.loads(text)

    procedures = {p["key"]: p for p in pack["procedures"]}
    for p in records["procedures"]:
        procedures[p["key"]] = p
    ordered = [procedures[k] for k in sorted(procedures)]

    forms = {f["q"]: f for f in pack["forms"]}
    forms.update({f["q"]: f for f in records["forms"]})
    laid_out = []
    for p in ordered:
        for q in p["questions"]:
            if q not in forms:
                sys.exit("no documented form for the question %r of %s" % (q, p["key"]))
            laid_out.append(forms[q])

    write_pack(path, text, ordered, laid_out)


if __name__ == "__main__":
    main()

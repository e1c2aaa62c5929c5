#!/usr/bin/env python3
"""Writes data/model-catalogue.json: the catalogue document with the chemistry record.

The record's topics and their capabilities are the chemistry model's topic tables
(chemistry/src/procedures/<topic>/<topic>.hpp); each row's title is the model pack's procedure name,
and a topic's rows are in the order of their titles. The pack's topic of every procedure must be the
topic whose table lists it. Usage: build_catalogue.py [--check]; with --check nothing is
written and the exit status says whether the committed document is what this script writes.
"""
import json
import os
import re
import sys

DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACK = os.path.join(DATA, "chemistry-pack.json")
CARD_DIR = os.path.join(DATA, "card")
OUTPUT = os.path.join(DATA, "model-catalogue.json")

DISPLAY = "Chemistry"
FIELD = "Physical Sciences"
SUMMARY = ("stoichiometry, gas laws, solutions, chemical equilibrium, acids and bases, kinetics, "
           "thermochemistry, electrochemistry, molecular properties and spectroscopy")
VERSION = "1.0.3"

PROCEDURES = os.path.join(os.path.dirname(DATA), "chemistry", "src", "procedures")


def topic_tables():
    """The topics as the chemistry model's topic tables give them, in order of name: each topic
    folder's header declares the topic's name (`inline constexpr std::string_view kAcidsTopic =
    "Acids and bases";`) and ends with its table of capabilities, whose entries begin with their ids
    and input symbols."""
    topics = []
    for folder in sorted(os.listdir(PROCEDURES)):
        header = os.path.join(PROCEDURES, folder, folder + ".hpp")
        if not os.path.isfile(header):
            continue
        with open(header, encoding="utf-8") as f:
            text = f.read()
        name = re.search(r'^inline constexpr std::string_view k\w+Topic = "([^"]+)";$', text, re.M)
        table = re.search(r"inline constexpr Capability k\w+Capabilities\[\] = \{(.*?)\n\};", text, re.S)
        if not name or not table:
            sys.exit(header + ": no topic name (k<Topic>Topic) or no table of capabilities")
        topics.append((name.group(1), re.findall(r'^\s*\{"(\w+)", \{', table.group(1), re.M)))
    return sorted(topics)


def topic_file(topic_name):
    """The card source file of a topic: its name in lower case with blanks as underscores."""
    return os.path.join(CARD_DIR, topic_name.lower().replace(" ", "_") + ".json")


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def pack_procedures():
    return {p["key"]: p for p in load_json(PACK)["procedures"]}


def catalogue_record():
    procedures = pack_procedures()
    faults = []
    topics = []
    listed = set()
    for topic, ids in topic_tables():
        rows = []
        for cap_id in ids:
            listed.add(cap_id)
            procedure = procedures.get(cap_id, {})
            if not procedure.get("name"):
                faults.append(cap_id + ": no pack procedure names it")
            elif procedure.get("topic", "").split(" / ")[0] != topic.lower():
                faults.append(cap_id + ": the pack's topic is " + repr(procedure.get("topic")) + ", its table's " +
                              repr(topic))
            rows.append([cap_id, procedure.get("name"), "procedure"])
        rows.sort(key=lambda row: (row[1] or "").lower())
        topics.append({"name": topic, "caps": rows})
    faults += [cap_id + ": in the pack but in no topic table" for cap_id in sorted(set(procedures) - listed)]
    if faults:
        sys.exit("\n".join(faults))
    return {"id": "chemistry", "display": DISPLAY, "field": FIELD, "summary": SUMMARY, "version": VERSION,
            "topics": topics}


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def write_or_check(path, text, check):
    """Writes the document, or with `check` compares it with the committed one; the exit status."""
    if check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                print(os.path.basename(path) + " differs from what " + os.path.basename(sys.argv[0]) +
                      " writes; run it and commit the result", file=sys.stderr)
                return 1
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


def main():
    check = "--check" in sys.argv[1:]
    return write_or_check(OUTPUT, compact([catalogue_record()]), check)


if __name__ == "__main__":
    sys.exit(main())

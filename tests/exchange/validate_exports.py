#!/usr/bin/env python3
"""Checks every IEC 61400-16 text that cvtool writes against the schema.

cvtool exports each item of the given catalogues, and the item imported from each given maker's
document. A full document must validate as it is. A fragment (what cvtool writes when the
catalogue lacks values the schema requires) must validate against the schema with every
"required" list removed, so that each value it holds has its schema shape, and each of its
acoustic_emissions objects must validate strictly against that part of the schema.

Usage: validate_exports.py CVTOOL SCHEMA WORKDIR --catalogue CV... --document JSON...
"""

import argparse
import copy
import json
import os
import subprocess
import sys

import jsonschema


def without_required(node):
    if isinstance(node, dict):
        return {k: without_required(v) for k, v in node.items()
                if not (k == "required" and isinstance(v, list))}
    if isinstance(node, list):
        return [without_required(v) for v in node]
    return node


def run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({result.returncode}): {result.stderr}")
    return result


def item_count(cvtool, catalogue):
    return len(json.loads(run([cvtool, "dump", catalogue]).stdout)["Items"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cvtool")
    parser.add_argument("schema")
    parser.add_argument("workdir")
    parser.add_argument("--catalogue", nargs="*", default=[])
    parser.add_argument("--document", nargs="*", default=[])
    options = parser.parse_args()

    with open(options.schema, encoding="utf-8") as f:
        schema = json.load(f)
    full = jsonschema.Draft202012Validator(schema)
    relaxed = jsonschema.Draft202012Validator(without_required(schema))
    emissions_schema = copy.deepcopy(
        schema["properties"]["power_curves"]["properties"]["operating_modes"]["items"]
        ["properties"]["acoustic_emissions"])
    emissions = jsonschema.Draft202012Validator(
        {"$schema": schema["$schema"], "$defs": schema["$defs"], **emissions_schema})

    os.makedirs(options.workdir, exist_ok=True)
    exports = []
    for n, document in enumerate(options.document):
        with open(document, encoding="utf-8") as f:
            full.validate(json.load(f))  # the test input itself is a real document
        catalogue = os.path.join(options.workdir, f"document-{n}.cv")
        run([options.cvtool, "import-iec", document, catalogue])
        options.catalogue.append(catalogue)
    for c, catalogue in enumerate(options.catalogue):
        for i in range(item_count(options.cvtool, catalogue)):
            out = os.path.join(options.workdir, f"export-{c}-{i}.json")
            result = run([options.cvtool, "export-iec", catalogue, "--item", str(i), out])
            exports.append((out, "片段" in result.stderr))

    failures = 0
    for out, fragment in exports:
        with open(out, encoding="utf-8") as f:
            exported = json.load(f)
        errors = list((relaxed if fragment else full).iter_errors(exported))
        modes = exported["power_curves"]["operating_modes"]
        found = 0
        for mode in modes:
            if "acoustic_emissions" in mode:
                found += 1
                errors += list(emissions.iter_errors(mode["acoustic_emissions"]))
        if found == 0:
            errors.append("no acoustic_emissions")
        for error in errors:
            failures += 1
            print(f"{out}: {getattr(error, 'message', error)}")
    print(f"{len(exports)} exports checked, {failures} problems")
    return 1 if failures or not exports else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# Starts corvane on a catalogue; it must still be running two seconds later (no crash, no exit).
set -u
program=$1
catalogue=$2
timeout -s TERM 2 "$program" "$catalogue"
rc=$?
if [ "$rc" -ne 124 ]; then
    echo "corvane ended on its own with exit code $rc" >&2
    exit 1
fi

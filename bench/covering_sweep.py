#!/usr/bin/env python3
"""Guaranteed wheels against the published records, over several seeds.

Runs ZEV-CMBO's script mode on every t if t case of 10 to 32 numbers in sets of five to seven,
3 if 3 and 4 if 4 (138 cases), each for 10 seconds on one core, several at once, then reports
for each seed the geometric mean of size over record and the cases within 5 % of the record, and
the same for the best of the seeds:

    bench/covering_sweep.py --program build/bin/ZEV-CMBO --seeds 1-4 --out sweep.txt
    bench/covering_sweep.py --report sweep.txt other.txt

Each line of the output is "label seed v k t size seconds verified bound". The machine's speed
varies from one hour to the next by as much as a change to the search gains: compare two programs
only in runs made side by side (give each a label, `--program new=PATH --program old=PATH`).
"""
import argparse
import concurrent.futures
import math
import os
import re
import subprocess
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = [(v, k, t) for k in (5, 6, 7) for t in (3, 4) for v in range(10, 33)]


def records():
    found = {}
    with open(os.path.join(HERE, "covering_records.csv")) as f:
        for line in f:
            if line[:1].isdigit():
                v, k, t, size = line.split(",")[:4]
                found[(int(v), int(k), int(t))] = int(size)
    return found


def seeds_of(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def run_case(job):
    label, program, seconds, seed, (v, k, t) = job
    out = subprocess.run([program, "--pool", f"1-{v}", "--size", str(k), "--guarantee", f"{t}if{t}",
                          "--seconds", str(seconds), "--seed", str(seed)],
                         capture_output=True, text=True).stdout
    field = lambda pattern: (re.search(pattern, out) or [None, "-1"])[1]
    size, took, bound = field(r"Sets found: (\d+)"), field(r"Seconds: ([\d.]+)"), field(r"Lower bound: (\d+)")
    return f"{label} {seed} {v} {k} {t} {size} {took} {int('verified' in out)} {bound}"


def report(lines):
    best = records()
    sizes = defaultdict(dict)  # label -> (seed, v, k, t) -> size
    for line in lines:
        label, seed, v, k, t, size = line.split()[:6]
        if int(size) > 0:
            sizes[label][(int(seed), int(v), int(k), int(t))] = int(size)
    for label, found in sizes.items():
        seeds = sorted({c[0] for c in found})
        goal = lambda case: math.floor(best[case] * 1.05)
        parts = []
        for seed in seeds:
            cases = [c[1:] for c in found if c[0] == seed]
            mean = math.exp(sum(math.log(found[(seed,) + c] / best[c]) for c in cases) / len(cases))
            within = sum(found[(seed,) + c] <= goal(c) for c in cases)
            parts.append(f"seed {seed}: {mean:.4f}, {within} of {len(cases)} within 5 %")
        whole = [c for c in CASES if all((s,) + c in found for s in seeds)]
        smallest = {c: min(found[(s,) + c] for s in seeds) for c in whole}
        missed = [c for c in whole if smallest[c] > goal(c)]
        print(f"{label}: " + "; ".join(parts))
        print(f"  best of the seeds: {len(whole) - len(missed)} of {len(whole)} within 5 %; not: "
              + " ".join(f"{v}/{k}/{t}" for v, k, t in sorted(missed, key=lambda c: (c[1], c[2], c[0]))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", action="append", default=[],
                        help="ZEV-CMBO to run, or label=PATH; may be given more than once")
    parser.add_argument("--seeds", default="1", help="for example 1-4 or 1,3,5")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1),
                        help="runs at once, at most one a core (default: all cores but one)")
    parser.add_argument("--out", default="covering_sweep.txt")
    parser.add_argument("--report", nargs="*", help="only report on these earlier outputs")
    args = parser.parse_args()
    if args.report:
        lines = []
        for name in args.report:
            with open(name) as f:
                lines += f.read().splitlines()
        report(lines)
        return
    programs = [p.split("=", 1) if "=" in p else ["run", p] for p in args.program] or \
               [["run", os.path.join(HERE, "..", "build", "bin", "ZEV-CMBO")]]
    # Programs interleaved case by case, so that each meets the same load.
    jobs = [(label, path, args.seconds, seed, case)
            for seed in seeds_of(args.seeds) for case in CASES for label, path in programs]
    lines = []
    with open(args.out, "w") as out, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for line in pool.map(run_case, jobs):
            out.write(line + "\n")
            out.flush()
            lines.append(line)
    report(lines)


if __name__ == "__main__":
    main()

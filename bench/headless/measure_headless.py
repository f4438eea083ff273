#!/usr/bin/env python3
"""Whole-process time of a headless auto-played match, for two or more builds side by side.

  measure_headless.py baseline=/work/baseline/build/default/singback new=build/default/singback

Each run is a fresh process, as a player or a script starts it:
  singback --headless --autoplay --song SONG --difficulty D --mode MODE [--quit-after T]
The phases are the same command cut short by --quit-after (default 0.05, 3 and 14 game seconds:
the first frames, the start-up scene, the match's first tick) and the whole match. Every run
starts from a copy of one prepared data folder, so every build plays the same returning player
and prints the same result line; the lines are compared between builds (a build whose line
differs is reported). Runs alternate between the builds and medians are reported, with the real
time speed-up of the whole match (song seconds / wall seconds). A benchmark, not a test: on a
shared machine compare builds measured in the same run only.
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import tempfile
import time


def prepare(template, exe, args):
    """One match played in `template` so that later runs are a returning player's."""
    os.makedirs(template, exist_ok=True)
    subprocess.run([exe, "--data-dir", template] + args, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)


def run_once(exe, template, work, args):
    """Wall and CPU milliseconds of one process, and its result line."""
    folder = os.path.join(work, "data")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(template, folder)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run([exe, "--data-dir", folder] + args, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)
    wall = (time.perf_counter() - start) * 1e3
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1e3
    line = done.stdout.strip().splitlines()[-1] if done.stdout.strip() else ""
    return wall, cpu, line, done.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("builds", nargs="+", help="name=path/to/singback")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--song", default="GlassCanyon")
    parser.add_argument("--difficulty", default="2")
    parser.add_argument("--mode", default="normal")
    parser.add_argument("--seed", default=None)
    parser.add_argument("--phases", default="0.05,3,14",
                        help="--quit-after values to measure besides the whole match")
    parser.add_argument("--song-seconds", type=float, default=None,
                        help="length of the song in seconds, to print the speed-up over real time")
    args = parser.parse_args()
    builds = [tuple(b.split("=", 1)) for b in args.builds]
    match = ["--headless", "--autoplay", "--song", args.song, "--difficulty", args.difficulty,
             "--mode", args.mode]
    if args.seed is not None:
        match += ["--seed", args.seed]
    phases = [(f"quit after {p} s", ["--quit-after", p]) for p in args.phases.split(",") if p]
    phases.append(("whole match", []))
    work = tempfile.mkdtemp(prefix="singback-headless-")
    try:
        templates = {}
        for name, exe in builds:
            templates[name] = os.path.join(work, "template-" + name)
            prepare(templates[name], exe, match)
        for label, extra in phases:
            wall = {name: [] for name, _ in builds}
            cpu = {name: [] for name, _ in builds}
            lines = {name: set() for name, _ in builds}
            for _ in range(args.runs):
                for name, exe in builds:
                    w, c, line, status = run_once(exe, templates[name], work, match + extra)
                    wall[name].append(w)
                    cpu[name].append(c)
                    lines[name].add((status, line))
            first = builds[0][0]
            for name, _ in builds:
                note = ""
                if len(lines[name]) != 1:
                    note = "  (result line varies between runs)"
                elif lines[name] != lines[first]:
                    note = f"  (result line differs from {first}: {sorted(lines[name])[0]})"
                print(f"{label:18s} {name:10s} wall median {statistics.median(wall[name]):7.1f} ms"
                      f" (min {min(wall[name]):6.1f})  cpu median"
                      f" {statistics.median(cpu[name]):7.1f} ms  n={args.runs}{note}", flush=True)
            if not extra:
                for name, _ in builds:
                    status, line = sorted(lines[name])[0]
                    print(f"  {name}: exit {status} {line}")
                if args.song_seconds:
                    for name, _ in builds:
                        speed = args.song_seconds * 1e3 / statistics.median(wall[name])
                        print(f"  {name}: {speed:.0f}x real time ({args.song_seconds} s of song)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Launch to first presented frame, and CPU of the idle start-up and home screens, of two builds
of the game side by side: runs alternate between them, and medians are reported.

  measure_startup.py --probe build/default/bench/desktop/liblaunch_probe.so \
      --prefs-tool build/default/app/singback-prefs/singback-prefs \
      baseline=/work/baseline/build/default/singback new=build/default/singback

Each build plays a returning player (a store that exists, consent asked, tutorial done, house
ads off so that the home screen is not covered by an ad) from a data folder of its own. The window uses SDL's software renderer on the offscreen video driver
and, when Xvfb is installed, on an X server of its own. Sound goes to whatever SDL finds (on a
machine without a sound card, nothing: the slow case). A benchmark, not a test: figures on a
shared machine are noisy, so compare builds measured in the same run only.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def environment(driver, display, extra=None):
    env = dict(os.environ)
    env["SDL_RENDER_DRIVER"] = "software"
    if driver == "x11":
        env["SDL_VIDEODRIVER"] = "x11"
        env["DISPLAY"] = display
    else:
        env["SDL_VIDEODRIVER"] = "offscreen"
    env.update(extra or {})
    return env


def prepare(folder, exe, tool, env):
    os.makedirs(folder, exist_ok=True)
    # No house ads: the app-open ad (animated on purpose) would cover the home screen.
    with open(os.path.join(folder, "remote_config.json"), "w") as f:
        f.write('{"house_ads_fill_rate": 0}')
    subprocess.run([exe, "--data-dir", folder, "--quit-after", "0.5"], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    for key in ("firsttime", "showGDPR"):
        subprocess.run([tool, "--data-dir", folder, "set-int", key, "1"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def launch_ms(exe, folder, args, env, probe):
    env = dict(env)
    env["LD_PRELOAD"] = probe
    env["PROBE_T0_MS"] = repr(time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3)
    run = subprocess.run([exe, "--data-dir", folder, "--quit-after", "0.4"] + args, env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"launch-probe: first frame presented after ([0-9.]+) ms", run.stderr)
    return float(found.group(1)) if found else None


def idle_cpu(builds, folders, env, windows, length):
    """Runs every build at once; CPU % of one core in each (start, end) window of seconds."""
    procs = {}
    for name, exe in builds:
        procs[name] = subprocess.Popen(
            [exe, "--data-dir", folders[name], "--quit-after", str(length)], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start = time.monotonic()
    marks = sorted({t for w in windows for t in w})
    readings = {name: {} for name in procs}
    for mark in marks:
        time.sleep(max(0.0, start + mark - time.monotonic()))
        for name, proc in procs.items():
            try:
                readings[name][mark] = cpu_seconds(proc.pid)
            except OSError:
                readings[name][mark] = None
    for proc in procs.values():
        proc.wait()
    result = {}
    for name in procs:
        r = readings[name]
        result[name] = [None if r[a] is None or r[b] is None else 100.0 * (r[b] - r[a]) / (b - a)
                        for a, b in windows]
    return result


def fmt(values):
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    return f"median {statistics.median(values):7.1f}  (min {min(values):.1f}, n={len(values)})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("builds", nargs="+", help="name=path/to/singback")
    parser.add_argument("--probe", required=True, help="liblaunch_probe.so")
    parser.add_argument("--prefs-tool", required=True, help="singback-prefs")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--song", default="Tutorial")
    parser.add_argument("--drivers", default="offscreen,x11")
    args = parser.parse_args()
    builds = [tuple(b.split("=", 1)) for b in args.builds]
    drivers = args.drivers.split(",")
    xvfb = None
    display = ":97"
    if "x11" in drivers:
        if shutil.which("Xvfb") is None:
            drivers.remove("x11")
        else:
            xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten",
                                     "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
    work = tempfile.mkdtemp(prefix="singback-startup-")
    try:
        for driver in drivers:
            env = environment(driver, display)
            folders = {name: os.path.join(work, driver, name) for name, _ in builds}
            for name, exe in builds:
                prepare(folders[name], exe, args.prefs_tool, env)
            for label, extra in (("menu", []), ("--song " + args.song, ["--song", args.song])):
                times = {name: [] for name, _ in builds}
                for _ in range(args.runs):
                    for name, exe in builds:
                        times[name].append(launch_ms(exe, folders[name], extra, env, args.probe))
                for name, _ in builds:
                    print(f"{driver:9s} launch to first frame, {label:16s} {name:10s} "
                          f"{fmt(times[name])} ms", flush=True)
            windows = [(1.0, 6.0), (16.0, 24.0)]
            cpu = {name: [[], []] for name, _ in builds}
            for _ in range(args.idle_runs):
                for name, values in idle_cpu(builds, folders, env, windows, 24.5).items():
                    for i, v in enumerate(values):
                        cpu[name][i].append(v)
            for name, _ in builds:
                print(f"{driver:9s} idle CPU, start-up scene (1-6 s)  {name:10s} "
                      f"{fmt(cpu[name][0])} % of a core", flush=True)
                print(f"{driver:9s} idle CPU, home screen (16-24 s)   {name:10s} "
                      f"{fmt(cpu[name][1])} % of a core", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()

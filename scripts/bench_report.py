#!/usr/bin/env python3
"""Turns the outputs of scripts/bench.sh into the figures of docs/performance.md.

Reads the Google Benchmark JSON, hyperfine's JSON, massif's and callgrind's
outputs and strace's summaries from the work directory, writes the table
between the markers of the document (or a new document), and, when asked,
saves the run's summary as JSON (the baseline that the "before" column of a
later run is read from).
"""

import argparse
import datetime
import json
import os
import platform
import re
import subprocess
import sys

BEGIN = "<!-- bench:begin -->"
END = "<!-- bench:end -->"

# Context for the peers that are not in the run: LLNL/units is not packaged.
LLNL_BY_NAME_NS = 90.0
LLNL_START_MS = 1.1


def load_benchmarks(path):
    with open(path) as f:
        data = json.load(f)
    figures = {}
    for entry in data["benchmarks"]:
        if entry.get("aggregate_name", "median") != "median":
            continue
        name = entry["run_name"] if "run_name" in entry else entry["name"]
        name = re.sub(r"_median$", "", name)
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry.get("time_unit", "ns")]
        counters = {k: v for k, v in entry.items() if k in ("allocs", "heap")}
        figures[name] = {"ns": entry["real_time"] * scale, "cpu_ns": entry["cpu_time"] * scale, **counters}
    return data.get("context", {}), figures


def load_hyperfine(path):
    with open(path) as f:
        results = json.load(f)["results"]
    return [{"command": r["command"], "median_ms": r["median"] * 1e3, "mean_ms": r["mean"] * 1e3,
             "stddev_ms": (r.get("stddev") or 0.0) * 1e3} for r in results]


def massif_last_heap(path):
    heap = extra = 0
    with open(path) as f:
        for line in f:
            if line.startswith("mem_heap_B="):
                heap = int(line.split("=")[1])
            elif line.startswith("mem_heap_extra_B="):
                extra = int(line.split("=")[1])
    return heap, extra


def callgrind_instructions(path):
    with open(path) as f:
        for line in f:
            m = re.search(r"Collected : (\d+)", line)
            if m:
                return int(m.group(1))
    return None


def strace_calls(path):
    calls = {}
    with open(path) as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 5 and re.match(r"^[0-9.]+$", fields[0]) and fields[-1] != "total":
                calls[fields[-1]] = int(fields[3])
    return calls


def machine():
    model = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    qt = "unknown"
    try:
        qt = subprocess.run(["pkg-config", "--modversion", "Qt5Core"], capture_output=True, text=True,
                            check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        pass
    virtual = ""
    try:
        with open("/proc/cpuinfo") as f:
            if " hypervisor" in f.read():
                virtual = ", virtual machine"
    except OSError:
        pass
    return {"cpu": model, "cpus": os.cpu_count(), "kernel": platform.release(), "qt": qt, "virtual": virtual}


def summarize(args):
    context, figures = load_benchmarks(os.path.join(args.work, "bench.json"))
    summary = {
        "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        "machine": machine(),
        "compiler": args.compiler,
        "cpu_pinned": args.cpu,
        "repetitions": args.repetitions,
        "library_build_type": context.get("library_build_type"),
        "benchmarks": figures,
        "cli": load_hyperfine(os.path.join(args.work, "cli.json")),
    }
    none = massif_last_heap(os.path.join(args.work, "none.massif"))
    for suffix in ("", "-de"):
        key = suffix.replace("-", "_")
        hold = massif_last_heap(os.path.join(args.work, f"hold{suffix}.massif"))
        summary[f"registry_heap_bytes{key}"] = hold[0] - none[0] if hold[0] else None
        summary[f"registry_heap_extra_bytes{key}"] = hold[1] - none[1] if hold[0] else None
        summary[f"registry_instructions{key}"] = callgrind_instructions(
            os.path.join(args.work, f"registry{suffix}.log"))
    before = strace_calls(os.path.join(args.work, "currency-0.strace"))
    after = strace_calls(os.path.join(args.work, "currency-1000.strace"))
    summary["currency_syscalls_per_conversion"] = {
        name: (after.get(name, 0) - before.get(name, 0)) / 1000.0
        for name in sorted(set(before) | set(after)) if after.get(name, 0) != before.get(name, 0)}
    return summary


def ns_text(ns):
    if ns is None:
        return "—"
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e4:
        return f"{ns / 1e3:.1f} µs"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.1f} ns"


def met(flag):
    return "yes" if flag else "**no**"


def render(summary, baseline):
    b = summary["benchmarks"]
    old = (baseline or {}).get("benchmarks", {})

    def now(name, key="ns"):
        return b.get(name, {}).get(key)

    def before(name, key="ns"):
        return old.get(name, {}).get(key)

    m = summary["machine"]
    # A baseline taken on another kind of machine compares by its ratios only.
    other = (baseline or {}).get("machine", {})
    elsewhere = (f", on {other['cpu']} with {other['cpus']} CPUs: its times are that machine's, and only its"
                 " ratios compare with this run's" if other and other.get("cpu") != m["cpu"] else "")
    lines = [BEGIN, "",
             f"Measured {summary['date']} on {m['cpu']} ({m['cpus']} CPUs{m['virtual']}, Linux {m['kernel']}),"
             f" pinned to CPU {summary['cpu_pinned']}; {summary['compiler']}, CMake build type RelWithDebInfo;"
             f" Qt {m['qt']}; medians of {summary['repetitions']} repetitions. LC_ALL=C.UTF-8; every"
             " shipped translation catalogue installed, none active but where the German one is named."
             " \"Before\" is "
             + (f"the run of {baseline['date']} on the code before this work (same harness){elsewhere}"
                if baseline else "not available") + "; peers are timed in the same run.", ""]

    rows = []
    fresh = "freshProcess/{}/iterations:1/repeats:31/manual_time"

    # 1. The prepared conversion against UDUNITS-2's converter and the bare arithmetic.
    prep, cv, bare = now("preparedConversion/km_mi"), now("udunitsConvert/km_mi"), now("bareMultiplyDivide/km_mi")
    rows.append(["1", "Prepared conversion: `Converter::conversion(km, mi)(x)`", ns_text(before("preparedConversion/km_mi")),
                 ns_text(prep), f"UDUNITS-2 `cv_convert_double`: {ns_text(cv)}",
                 f"{prep / cv:.2f} × UDUNITS-2" if prep and cv else "—", "≤ 1.0 × UDUNITS-2",
                 met(prep is not None and cv is not None and prep <= cv)])
    rows.append(["1", "Prepared conversion against the bare arithmetic `x * a / b`", "", ns_text(prep),
                 f"bare multiply-and-divide: {ns_text(bare)}", f"{prep / bare:.2f} × bare" if prep and bare else "—",
                 "≤ 2 × bare", met(prep is not None and bare is not None and prep <= 2 * bare)])
    rows.append(["1", "Prepared conversion by formula: `Converter::conversion(°C, °F)(x)`",
                 ns_text(before("preparedConversion/degC_degF")), ns_text(now("preparedConversion/degC_degF")),
                 "", "", "(reported)", ""])

    # 2. Conversion with unit handles.
    wu = now("withUnits/km_mi")
    rows.append(["2", "With unit handles: `Converter::convert(value, unit)`", ns_text(before("withUnits/km_mi")),
                 ns_text(wu), f"UDUNITS-2 `cv_convert_double`: {ns_text(cv)}",
                 f"{wu / cv:.1f} × UDUNITS-2" if wu and cv else "—", "≤ 3 × UDUNITS-2",
                 met(wu is not None and cv is not None and wu <= 3 * cv)])

    # 3. The first Converter of a fresh process, in English and in German.
    udl = now(fresh.format("udunitsLoad"))
    for name, label, key in (("registryBuild", "no catalogue (English)", ""),
                             ("registryBuildGerman", "German catalogue active", "_de")):
        reg = now(fresh.format(name))
        rows.append(["3", f"Registry build, {label}: the first `Converter` of a fresh process",
                     ns_text(before(fresh.format(name))), ns_text(reg), f"UDUNITS-2 database load: {ns_text(udl)}",
                     f"{udl / reg:.1f}× faster" if reg and udl else "—", "≥ 10× faster than UDUNITS-2",
                     met(reg is not None and udl is not None and udl >= 10 * reg)])
        ins, ins_before = summary.get(f"registry_instructions{key}"), (baseline or {}).get(f"registry_instructions{key}")
        allocs, allocs_before = now(fresh.format(name), "allocs"), before(fresh.format(name), "allocs")
        rows.append(["3", f"Registry build, {label}: instructions (callgrind) / heap allocations",
                     f"{ins_before / 1e6:.2f} M / {allocs_before:.0f}" if ins_before and allocs_before else "—",
                     f"{ins / 1e6:.2f} M / {allocs:.0f}" if ins and allocs else "—",
                     f"UDUNITS-2: {now(fresh.format('udunitsLoad'), 'allocs') or 0:.0f} allocations", "",
                     "(where the time goes)", ""])
        both = now(fresh.format(name.replace("registryBuild", "registryBuildAndLookup")))
        rows.append(["3", f"Registry build and the first lookup by name, `unit(\"km\")`, {label}: the names indexed",
                     "", ns_text(both), f"UDUNITS-2 database load: {ns_text(udl)}",
                     f"{udl / both:.1f}× faster" if both and udl else "—", "(reported)", ""])

    # 4. The command line against GNU units.
    cli = summary["cli"]
    if len(cli) == 2:
        ours, units = cli[0]["median_ms"], cli[1]["median_ms"]
        cli_before = (baseline or {}).get("cli")
        rows.append(["4", "Command line: `tallimo 10 km mi`, whole process (hyperfine)",
                     f"{cli_before[0]['median_ms']:.2f} ms" if cli_before else "—", f"{ours:.2f} ms",
                     f"GNU units `units -t '10 km' mi`: {units:.2f} ms", f"{ours / units:.2f} × units",
                     "≤ 1.0 × units (stretch: 0.5 ×)",
                     met(ours <= units) + (" (stretch met)" if ours <= 0.5 * units else "")])

    # 5. Flatness and the heap the registry holds.
    km, mib = now("byName/km_mi"), now("byName/MiB_MB")
    rows.append(["5", "By name, last category against the first: `\"MiB\"` to `\"MB\"`, `\"km\"` to `\"mi\"`",
                 f"{ns_text(before('byName/MiB_MB'))}, {ns_text(before('byName/km_mi'))}",
                 f"{ns_text(mib)}, {ns_text(km)}", "", f"{mib / km:.2f} × km" if km and mib else "—",
                 "within 1.2 × the first category", met(km is not None and mib is not None and mib <= 1.2 * km)])
    for label, key in (("no catalogue (English)", ""), ("German catalogue active", "_de")):
        heap, heap_before = summary.get(f"registry_heap_bytes{key}"), (baseline or {}).get(f"registry_heap_bytes{key}")
        extra = summary.get(f"registry_heap_extra_bytes{key}") or 0
        rows.append(["5", f"Heap held by the built registry, its names indexed, {label}, every catalogue installed"
                     " (massif; malloc's own overhead not counted)",
                     f"{heap_before / 1024:.0f} KiB" if heap_before else "—",
                     f"{heap / 1024:.0f} KiB (+{extra / 1024:.0f} KiB overhead)" if heap else "—", "", "",
                     "≤ 1 MiB", met(heap is not None and heap <= 1024 * 1024)])

    # The figures of the earlier round, kept in view.
    udu = now("udunitsName/km_mi")
    ratio = udu / km if km and udu else None
    rows.append(["—", "By name: `Value(10, \"km\").convertTo(\"mi\").number()`", ns_text(before("byName/km_mi")),
                 ns_text(km), f"UDUNITS-2 by name: {ns_text(udu)}", f"{ratio:.1f}× faster" if ratio else "—",
                 "(reported)", ""])
    for unit in ("km", "MiB"):
        rows.append(["—", f"Cross-category name lookup `Converter::unit(\"{unit}\")`, the index",
                     ns_text(before(f"lookupIndex/{unit}")), ns_text(now(f"lookupIndex/{unit}")),
                     f"a scan of `categories()` in this run: {ns_text(now(f'lookupScan/{unit}'))}", "", "(reported)", ""])
    for name, label in (("render/whole", "`Value(2, \"km\").toString()`"),
                        ("render/fraction", "`Value(6.21373, \"km\").toString()`"),
                        ("renderSymbol/fraction", "`Value(6.21373, \"km\").toSymbolString()`")):
        a, ab = now(name, "allocs"), before(name, "allocs")
        rows.append(["—", f"Rendering: {label}",
                     f"{ns_text(before(name))}, {ab:.0f} allocations" if ab is not None else ns_text(before(name)),
                     f"{ns_text(now(name))}, {a:.0f} allocations" if a is not None else ns_text(now(name)), "", "",
                     "(reported)", ""])
    calls = summary.get("currency_syscalls_per_conversion", {})
    calls_before = (baseline or {}).get("currency_syscalls_per_conversion", {})
    describe = lambda c: ", ".join(f"{v:g} {k}" for k, v in sorted(c.items())) or "none"
    rows.append(["—", "Currency, fresh cache file: `Converter::convert(dollars, euro)`",
                 f"{ns_text(before('currencyFreshCache'))}; {describe(calls_before)}" if baseline else "—",
                 f"{ns_text(now('currencyFreshCache'))}; {describe(calls)}", "", "", "(reported)", ""])
    heap = summary.get("registry_heap_bytes")

    lines.append("| Goal | Measure | Before | Now | Peer, same run | Ratio | Goal | Met |")
    lines.append("|---|---|---|---|---|---|---|---|")
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    pair, fault = now("boundAtomicPair"), now("boundPageFault/iterations:50/manual_time")
    if pair and fault:
        pages = ((heap or 0) + (summary.get("registry_heap_extra_bytes") or 0)) / 4096.0
        lines += ["", "What bounds them, measured in the same run:", "",
                  f"- one atomic increment and decrement (`boundAtomicPair`): {ns_text(pair)}, what a counted"
                  " reference costs to take and drop;",
                  f"- the first touch of a fresh page (`boundPageFault`): {ns_text(fault)}; the built registry"
                  f" spans about {pages:.0f} pages of heap (with malloc's overhead), {ns_text(pages * fault)} of"
                  " page faults in a fresh process."]
    lines += ["", "Every benchmark of the run (medians; `allocs` are heap allocations per operation):", "",
              "| Benchmark | Time | CPU | Counters | Before |", "|---|---|---|---|---|"]
    for name, fig in b.items():
        counters = ", ".join(f"{k}={v:g}" for k, v in fig.items() if k in ("allocs", "heap"))
        lines.append(f"| `{name}` | {ns_text(fig['ns'])} | {ns_text(fig['cpu_ns'])} | {counters} |"
                     f" {ns_text(before(name))} |")
    lines += ["", END]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--doc", required=True)
    parser.add_argument("--cpu", required=True)
    parser.add_argument("--repetitions", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--baseline")
    parser.add_argument("--save")
    args = parser.parse_args()

    summary = summarize(args)
    if args.save:
        with open(args.save, "w") as f:
            json.dump(summary, f, indent=1, sort_keys=True)
            f.write("\n")
    baseline = None
    if args.baseline and os.path.exists(args.baseline):
        with open(args.baseline) as f:
            baseline = json.load(f)

    table = render(summary, baseline)
    if os.path.exists(args.doc):
        with open(args.doc) as f:
            text = f.read()
        if BEGIN in text and END in text:
            text = text[:text.index(BEGIN)] + table + text[text.index(END) + len(END):]
        else:
            text = text.rstrip("\n") + "\n\n## Figures\n\n" + table + "\n"
    else:
        os.makedirs(os.path.dirname(os.path.abspath(args.doc)), exist_ok=True)
        text = "# Performance\n\n## Figures\n\n" + table + "\n"
    with open(args.doc, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

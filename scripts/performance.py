#!/usr/bin/python3
"""The figures of docs/performance.md: one results file, and the doc's tables
written from it.

    performance.py gather DIR [SECTION...]
                                the raw figures of scripts/measure.sh in DIR
                                -> docs/performance-results.txt, for the
                                sections named (all by default), keeping the
                                other sections' figures
    performance.py write        the doc's figure blocks from the results file
    performance.py check        fails when the doc's blocks differ from what
                                the results file gives (a CTest check)

A figure block in the doc stands between `<!-- figures: NAME -->` and
`<!-- /figures -->`; everything outside the blocks is prose."""
import difflib
import json
import pathlib
import math
import re
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESULTS = ROOT / "docs" / "performance-results.txt"
DOC = ROOT / "docs" / "performance.md"
BLOCK = re.compile(r"(<!-- figures: ([^>]+?) -->\n)(.*?)(<!-- /figures -->)", re.S)

COMPILERS = ["g++", "clang++"]
# The benchmark's builds (scripts/measure.sh): the bench preset's -O3 with
# link-time optimisation, and a plain -O2 Release.
LEVELS = [("O3-lto", "`-O3`, link-time optimisation"), ("O2", "`-O2`")]
RUNS = ["1", "2", "3"]
# The benchmark's rows in the doc's order, with their labels.
OPERATOR_ROWS = [
    ("hardway/text_in_text", "`hardway/text_in_text`"),
    ("hardway/number_in_text", "`hardway/number_in_text`"),
    ("hardway/text_in_string", "`hardway/text_in_string`"),
    ("hardway/value_in_array", "`hardway/value_in_array`"),
    ("generated/text_in_text", "`generated/text_in_text` (nested)"),
    ("generated/number_in_text", "`generated/number_in_text` (nested)"),
    ("generated/text_in_string", "`generated/text_in_string`"),
    ("generated/number_in_string", "`generated/number_in_string`"),
    ("generated/value_in_array", "`generated/value_in_array`"),
    ("pow", "`pow`"),
    ("generic/value_in_vector", "`generic/value_in_vector` (generic, a `std::vector<DWORD>`)"),
    ("adaptor/value_in_vector", "`adaptor/value_in_vector` (the generic body through a stateless infix adaptor)"),
    ("hof/value_in_vector", "`hof/value_in_vector` (the generic body through Boost.HOF's `infix`)"),
]
# Rows with no carrier of their own: their floor is the generic row's. The
# Boost.HOF row is measured where Debian's libboost-dev is installed.
NO_CARRIER = {"adaptor/value_in_vector", "hof/value_in_vector"}
OPTIONAL_ROWS = {"hof/value_in_vector"}
# Below this share of its floor in every run, a row's carrier was removed.
REMOVED_BELOW = 0.8
# The carriers of one report (bench/report_instructions.cpp): 21 expressions
# and the 5 nested evaluations of the generated text rows, less SQUARED.
REPORT_CARRIERS = 25
INSTRUCTION_ROWS = [
    ("named", "named operators"),
    ("floor", "floor: direct calls + one carrier allocation each"),
    ("direct", "direct calls"),
]
PROGRAMS = ["QuorbixTest.exe", "minimal-dialog.exe"]
# What each library or object of the link map is; others keep their names.
ORIGINS = {
    "objects.a": "the program's objects that link-time optimisation leaves as they are: the resources",
    "ltrans": "the program's own code, merged by link-time optimisation",
    "libgcc_eh.a": "the unwinder (`libgcc_eh`)",
    "libstdc++.a": "libstdc++: exception personality, allocation and `exception_ptr`",
    "libreport.a": "the report",
    "libmingw32.a": "mingw's start-up code (pseudo-relocations, TLS)",
    "libplatform.a": "the string and array layer",
    "libframework.a": "the framework layer",
    "dll stuff": "the import tables",
    "libquorbix_app.a": "the application: main dialog, About box, application object",
    "libmingwex.a": "mingw's `pow`",
    "crt2u.o": "mingw's entry point",
    "liboperators.a": "the operators",
    "libgcc.a": "libgcc: the win32 thread primitives (`gthr-win32.o`) and the stack probe",
}


def fail(message):
    sys.exit(f"performance.py: {message}")


# gather


def benchmark_lines(directory):
    """The fastest repetition of each measurement, build by build and run by run."""
    for compiler in COMPILERS:
        for level, _label in LEVELS:
            for run in RUNS:
                report = json.loads((directory / f"operators-{compiler}-{level}-{run}.json").read_text())
                fastest = {}
                for entry in report["benchmarks"]:
                    if entry["run_type"] == "iteration":
                        if entry["time_unit"] != "ns":
                            fail(f"{entry['name']} is timed in {entry['time_unit']}")
                        name = entry["run_name"]
                        fastest[name] = min(fastest.get(name, entry["real_time"]), entry["real_time"])
                for name, nanoseconds in fastest.items():
                    yield ["operators", compiler, level, run, name, f"{nanoseconds:.3f}"]


def operator_lines(directory):
    return list(benchmark_lines(directory))


def instruction_lines(directory):
    return [["instructions", *line.split()] for line in (directory / "instructions.txt").read_text().splitlines()]


def startup_lines(directory):
    lines = []
    for line in (directory / "startup.tsv").read_text().splitlines():
        run, program, milliseconds, place = line.split("\t")
        lines.append(["startup", program.replace("\\", "/").rsplit("/", 1)[-1], run, milliseconds, place])
    return lines


def size_lines(directory):
    lines, option = [], 0
    for line in (directory / "size.txt").read_text().splitlines():
        label, rest = line.split("\t", 1)
        size = rest.split(" ", 1)[0]
        if label.endswith(".exe"):
            lines.append(["size-program", label, size])
        else:
            lines.append(["size-option", str(option), label, size])
            option += 1
    sections = (directory / "sections.txt").read_text().split()
    lines += [["section", name, size] for name, size in zip(sections[::2], sections[1::2])]
    for line in (directory / "size-by-library.tsv").read_text().splitlines():
        size, origin, members = line.split("\t")
        lines.append(["library", origin, size, members])
    return lines


def compile_lines(directory):
    return [["compile", *line.split()] for line in (directory / "compile.txt").read_text().splitlines()]


# measure.sh's sections: what reads their raw figures, and the kinds of
# result line that they give.
SECTIONS = {
    "operators": (operator_lines, {"operators"}),
    "instructions": (instruction_lines, {"instructions"}),
    "startup": (startup_lines, {"startup"}),
    "size": (size_lines, {"size-option", "size-program", "section", "library"}),
    "compile": (compile_lines, {"compile"}),
}


def gather(directory, sections):
    directory = pathlib.Path(directory)
    unknown = set(sections) - set(SECTIONS)
    if unknown:
        fail(f"no section {', '.join(sorted(unknown))}")
    tools, date = [], None
    for line in (directory / "tools.txt").read_text().splitlines():
        kind, rest = line.split(" ", 1)
        if kind == "date":
            date = rest
        else:
            tools.append([kind, *rest.split(" ", 1)] if kind == "tool" else [kind, rest])
    kept = read_results() if RESULTS.exists() else []
    lines = tools
    for name, (read, kinds) in SECTIONS.items():
        if name in sections:
            lines += [["measured", name, date]] + read(directory)
        else:
            lines += [line for line in kept if line[0] in kinds or line[:2] == ["measured", name]]
    header = "# The figures of docs/performance.md, written by scripts/measure.sh; tab-separated.\n"
    RESULTS.write_text(header + "".join("\t".join(line) + "\n" for line in lines))


# render


def read_results():
    results = []
    for line in RESULTS.read_text().splitlines():
        if line and not line.startswith("#"):
            results.append(line.split("\t"))
    return results


def number(value):
    return f"{value:,}"


def duration(nanoseconds):
    return f"{nanoseconds:.0f}" if nanoseconds >= 100 else f"{nanoseconds:#.3g}"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def operator_times(results, compiler, level):
    return {(rest[2], rest[3]): float(rest[4]) for kind, *rest in results
            if kind == "operators" and rest[:2] == [compiler, level]}


def operator_rows(times):
    """The rows measured: an optional row may be missing from every run."""
    return [(row, label) for row, label in OPERATOR_ROWS
            if row not in OPTIONAL_ROWS or (RUNS[0], f"{row}/expression") in times]


def floor_ratios(times, compiler, row):
    def time(run, name):
        try:
            return times[(run, name)]
        except KeyError:
            fail(f"no figure for {compiler} run {run} {name}")

    expression = [time(run, f"{row}/expression") for run in RUNS]
    body = [time(run, f"{row}/body") for run in RUNS]
    floor = [time(run, f"{row}/body+allocation") for run in RUNS]
    return expression, body, floor, [e / f for e, f in zip(expression, floor)]


def carrier_removed(to_floor):
    return max(to_floor) < REMOVED_BELOW


def operator_block(results, compiler, level):
    times = operator_times(results, compiler, level)
    rows, removed, kept, highest = [], [], [], []
    index = len(RUNS) // 2
    middle = RUNS[index]
    for row, label in operator_rows(times):
        expression, body, floor, to_floor = floor_ratios(times, compiler, row)
        to_body = [e / b for e, b in zip(expression, body)]
        rows.append([label, duration(expression[index]), duration(body[index]), duration(floor[index]),
                     " / ".join(f"{ratio:.2f}" for ratio in to_floor),
                     " / ".join(f"{ratio:.2f}" for ratio in to_body)])
        if row not in NO_CARRIER:
            (removed if carrier_removed(to_floor) else kept).append(f"`{row}`")
            highest.append((row, to_floor))
    squared = [times.get((middle, f"squared/{name}")) for name in ("expression", "body", "x*x")]
    if None in squared:
        fail(f"no squared figures for {compiler} {level}")
    rows.append(["`squared` (against `x * x`)", duration(squared[0]), duration(squared[1]),
                 f"`x * x`: {duration(squared[2])}", "see below", ""])
    header = ["Row", "Expression (ns)", "(a) body (ns)", "(b) floor (ns)", "Expression / (b), three runs",
              "Expression / (a)"]
    most, costliest = max((ratio, row) for row, ratios in highest for ratio in ratios)
    summary = (f"\nCarrier removed (the expression under {REMOVED_BELOW} of its floor in every run): "
               f"{', '.join(removed) or 'none'}. Carrier kept: {', '.join(kept) or 'none'}. "
               f"The most that an expression with a carrier cost over its floor: {most:.2f} times it "
               f"(`{costliest}`).\n")
    return table(header, rows) + summary


def carriers_block(results):
    """Which rows keep their carrier, build by build."""
    builds = [(compiler, level, f"{compiler}, {label}") for compiler in COMPILERS for level, label in LEVELS]
    verdicts = {}
    for compiler, level, _label in builds:
        times = operator_times(results, compiler, level)
        for row, _row_label in operator_rows(times):
            if row not in NO_CARRIER:
                verdicts[(row, compiler, level)] = carrier_removed(floor_ratios(times, compiler, row)[3])
    rows = []
    for row, _label in OPERATOR_ROWS:
        if row not in NO_CARRIER:
            rows.append([f"`{row}`"] + ["removed" if verdicts[(row, compiler, level)] else "kept"
                                        for compiler, level, _label in builds])
    return table(["Row"] + [label for _c, _l, label in builds], rows)


def instruction_block(results):
    counts = {rest[0]: int(rest[1]) for kind, *rest in results if kind == "instructions"}
    named = counts["named"]
    rows = [[label, number(counts[mode]), "1" if mode == "named" else f"{named / counts[mode]:.3f}"]
            for mode, label in INSTRUCTION_ROWS]
    def against(other):
        difference = named - counts[other]
        side = "above" if difference >= 0 else "below"
        return (f"{side} {'its floor' if other == 'floor' else 'the direct report'} {number(abs(difference))}, "
                f"about {abs(difference) / REPORT_CARRIERS:.0f} per carrier")

    return table(["Build", "Instructions", "named / this"], rows) + (
        f"\nThe named report is, in instructions, {against('floor')} ({REPORT_CARRIERS} carriers); "
        f"{against('direct')}.\n")


def median_interval(values, confidence=0.95):
    """The median and a distribution-free interval for it: the order
    statistics k and n + 1 - k that hold the median with at least the
    confidence asked, from the binomial distribution of values below it."""
    values = sorted(values)
    n = len(values)
    below = 0.0
    k = 0
    while True:
        share = math.comb(n, k) / 2**n
        if below + share > (1 - confidence) / 2:
            break
        below += share
        k += 1
    if k == 0:
        return statistics.median(values), None, None
    return statistics.median(values), values[k - 1], values[n - k]


def startup_block(results):
    rows, counts, starts = [], set(), {}
    for program in PROGRAMS:
        program_starts = [(int(rest[1]), float(rest[2]), int(rest[3])) for kind, *rest in results
                          if kind == "startup" and rest[0] == program]
        if not program_starts:
            fail(f"no start-up figures for {program}")
        starts[program] = {run: (milliseconds, place) for run, milliseconds, place in program_starts}
        times = [milliseconds for _run, milliseconds, _place in program_starts]
        counts.add(len(times))
        slowest_run, slowest, _place = max(program_starts, key=lambda start: start[1])
        note = " (the first start, cold)" if slowest_run == 1 else f" (round {slowest_run})"
        rows.append([f"`{program}`", f"{statistics.median(times):.1f} ms", f"{min(times):.1f} ms",
                     f"{slowest:.1f} ms{note}"])
    program, minimal = PROGRAMS
    rounds = sorted(set(starts[program]) & set(starts[minimal]))
    ratios = [starts[program][run][0] / starts[minimal][run][0] for run in rounds]
    first = sum(1 for run in rounds if starts[program][run][1] == 1)
    middle, low, high = median_interval(ratios)
    interval = "too few rounds for an interval" if low is None else f"95 % interval [{low:.3f}, {high:.3f}]"
    return table(["Program", "Median", "Fastest", "Slowest"], rows) + (
        f"\n{'/'.join(map(str, sorted(counts)))} starts of each, in {len(rounds)} rounds, `{program}` first in "
        f"{first} of them. `{program}` / `{minimal}`, round by round: median {middle:.3f}, {interval} "
        f"(order statistics of the paired ratios).\n")


def size_block(results):
    rows, previous = [], None
    for kind, *rest in results:
        if kind == "size-option":
            size = int(rest[2])
            change = "" if previous is None else f"{'−' if size < previous else '+'}{number(abs(size - previous))}"
            rows.append([rest[1], number(size), change])
            previous = size
    for kind, *rest in results:
        if kind == "size-program":
            rows.append([f"`{rest[0]}`", number(int(rest[1])), ""])
    return table(["Build", "Bytes", "Change"], rows)


def section_block(results):
    sections = sorted(((int(rest[1]), rest[0]) for kind, *rest in results if kind == "section"), reverse=True)
    large = [f"`{name}` {number(size)}" for size, name in sections if size >= 8192]
    return f"Sections of the stripped program: {', '.join(large)}, the rest under 8 KB.\n"


def library_block(results):
    def origin(name):
        # Link-time optimisation names its merged objects at random.
        return ORIGINS["ltrans"] if ".ltrans" in name else ORIGINS.get(name, f"`{name}`")

    rows = [[number(int(rest[1])), origin(rest[0]), re.sub(r"\S*\.ltrans\S*\.o", "(merged)", rest[2])]
            for kind, *rest in results if kind == "library"]
    return table(["Bytes", "From", "Largest members (bytes)"], rows)


def tools_block(results):
    dates = {rest[0]: rest[1] for kind, *rest in results if kind == "measured"}
    if len(set(dates.values())) == 1:
        when = next(iter(dates.values()))
    else:
        when = ", ".join(f"{section} on {date}" for section, date in dates.items())
    cpu = next(rest[0] for kind, *rest in results if kind == "cpu")
    tools = [f"`{rest[1]}`" for kind, *rest in results if kind == "tool"]
    return f"Measured on {when}; on {cpu}, with " + ", ".join(tools) + ".\n"


COMPILE_KINDS = [("direct", "100 direct calls"), ("declared", "100 declared uses"), ("generic", "100 generic uses"),
                 ("adaptor", "100 uses of the infix adaptor"), ("hof", "100 uses of Boost.HOF's `infix`")]
COMPILE_LEVELS = [("front-end", "front end"), ("-O2", "`-O2`"), ("-O3", "`-O3`")]


def compile_block(results):
    counts = {(rest[0], rest[1], rest[2]): (int(rest[3]), int(rest[4])) for kind, *rest in results if kind == "compile"}
    kinds = [(kind, label) for kind, label in COMPILE_KINDS if any(key[1] == kind for key in counts)]

    def count(compiler, kind, level):
        try:
            return counts[(compiler, kind, level)]
        except KeyError:
            fail(f"no compile figure for {compiler} {kind} {level}")

    rows, sizes = [], []
    for compiler in COMPILERS:
        for level, level_label in COMPILE_LEVELS:
            direct, direct_bytes = count(compiler, "direct", level)
            cells = [f"{compiler}, {level_label}", f"{direct / 1e6:,.0f} M"]
            size_cells = [f"{compiler}, {level_label}", number(direct_bytes)]
            for kind, _label in kinds[1:]:
                instructions, code = count(compiler, kind, level)
                cells.append(f"{instructions / 1e6:,.0f} M ({instructions / direct:.2f}×, "
                             f"{(instructions - direct) / 100 / 1e3:,.0f} k a use)")
                size_cells.append(f"{number(code)} ({(code - direct_bytes) / 100:+,.0f} a use)")
            rows.append(cells)
            if level != "front-end":
                sizes.append(size_cells)
    labels = [label for _kind, label in kinds]
    return (table(["Compiler"] + labels, rows) + "\nBytes of code (`.text`) in the object:\n\n"
            + table(["Compiler"] + labels, sizes))


def blocks():
    results = read_results()
    rendered = {"tools": tools_block(results), "instructions": instruction_block(results),
                "startup": startup_block(results), "size": size_block(results),
                "sections": section_block(results), "libraries": library_block(results),
                "compile": compile_block(results)}
    rendered["carriers"] = carriers_block(results)
    for compiler in COMPILERS:
        for level, _label in LEVELS:
            rendered[f"operators {compiler} {level}"] = operator_block(results, compiler, level)
    return rendered


def rewritten(doc):
    rendered = blocks()
    found = set()

    def replace(match):
        name = match.group(2)
        if name not in rendered:
            fail(f"{DOC.name} has a figure block {name!r} that the results do not give")
        found.add(name)
        return match.group(1) + rendered[name] + match.group(4)

    text = BLOCK.sub(replace, doc)
    missing = sorted(set(rendered) - found)
    if missing:
        fail(f"{DOC.name} lacks the figure blocks {', '.join(missing)}")
    return text


def main():
    command = sys.argv[1:2]
    if command == ["gather"] and len(sys.argv) >= 3:
        gather(sys.argv[2], sys.argv[3:] or list(SECTIONS))
    elif command == ["write"] and len(sys.argv) == 2:
        DOC.write_text(rewritten(DOC.read_text()))
    elif command == ["check"] and len(sys.argv) == 2:
        doc = DOC.read_text()
        expected = rewritten(doc)
        if doc != expected:
            sys.stdout.writelines(difflib.unified_diff(doc.splitlines(True), expected.splitlines(True),
                                                       "docs/performance.md", "from docs/performance-results.txt"))
            fail("docs/performance.md differs from docs/performance-results.txt: "
                 "run scripts/performance.py write")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

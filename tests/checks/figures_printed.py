"""What the commands print that the texts quote, for check_figures.py.

Runs each command once: the demo (its report, --rules and --help), the
long-session test's table, load and churn sessions, the configuration
test's unusable files, the benchmark program for a moment and the callgrind
count. A command this build cannot run (the Windows end-to-end program, the
fuzz preset) gives the value its source hands it, and the shipped DLL's
benchmark the bounds it enforces.
"""
import re
import subprocess


def flat(text):
    return re.sub(r"\s+", " ", text)


def run(*command):
    return subprocess.run([str(part) for part in command], check=True, capture_output=True,
                          text=True).stdout


def stretches_of(text):
    """Each session a long-session test printed, in order: its model line, and its stretch
    lines by name (1 to 5, all): name, handles out, passes, armed, rearmed, skipped, registry
    end, max, asked a pass, gone asked, (limit)."""
    sessions = []
    for model, body in re.findall(r"^((?:first|last) in, first out, counters \w+, registry "
                                  r"[\w ]+):\n(.*?)(?=^\S|\Z)", text, re.M | re.S):
        lines = [line.split() for line in body.splitlines()[1:] if line.strip()]
        sessions.append((model, {line[0]: line for line in lines}))
    return sessions


class Printed:
    """`figures`: a name to (value, command). The rest is kept whole for the tables."""

    def __init__(self, root, build, failures):
        self.figures = {}
        self.failures = failures
        self.demo_sessions = {}  # (reuse, counters, registry) -> handles, passes, armed, ...
        self.table_sessions = {}  # model line -> stretch lines, for the sessions of the table
        self.loads = {}  # (passes between loads, reuse) -> armed, skipped
        self.bench_rows = []  # cells of each row of the benchmark table
        self.shipped_labels = []  # the rows the shipped DLL's benchmark prints
        self._demo(build / "randomizer_demo")
        self._long_sessions(build / "tests" / "plugin" / "long_session_test")
        self._unusable(build / "tests" / "plugin" / "plugin_tests")
        self._sources(root)
        self._bench(root, build)

    def put(self, command, names, pattern, text):
        match = re.search(pattern, text)
        if not match:
            self.failures.append(f"`{command}` prints no {pattern!r}")
            return
        for name, value in zip(names, match.groups()):
            self.figures[name] = (value, command)

    def _demo(self, demo):
        out = flat(run(demo))
        self.put("randomizer_demo", ["scene ticks"], r"The default scene after (\d+) ticks", out)
        reinforced = set(re.findall(r"reinforced, rearmed +\d+ -> (\d+) \(\d+\) +\+(\d+)", out))
        if len(reinforced) == 1:
            health, armour = reinforced.pop()
            self.figures["health"] = (health, "randomizer_demo")
            self.figures["armour"] = (armour, "randomizer_demo")
        else:
            self.failures.append(f"randomizer_demo reinforces to {reinforced}, not one figure")
        self.put("randomizer_demo",
                 ["crowd", "near", "away", "others", "others live", "load every", "slots"],
                 r"a crowd of (\d+) near the player, each staying about (\d+) passes, then "
                 r"cleaned up or walking on to be deleted about (\d+) passes later; (\d+) other "
                 r"entities living about (\d+) passes each; a load every ([\d,]+) passes; a pool "
                 r"of ([\d,]+) slots", out)
        self.put("randomizer_demo", ["weapons"], r"got (\d+) different main weapons", out)
        for match in re.finditer(r"((?:first|last) in, first out) +(kept|reset) +(forgets the "
                                 r"gone|never forgets)((?: +[\d.]+){7})", out):
            self.demo_sessions[match.group(1, 2, 3)] = match.group(4).split()
        if not self.demo_sessions:
            self.failures.append("randomizer_demo printed no long session")

        rules = flat(run(demo, "--rules"))
        self.put("randomizer_demo --rules", ["slots", "counter bits", "counter max",
                                             "counter start"],
                 r"The script-handle pool: ([\d,]+) slots; a handle is its slot in the high bits "
                 r"and a (\d+)-bit reuse counter in the low byte, 1 to (\d+), which starts again "
                 r"at (\d+)", rules)
        self.put("randomizer_demo --rules", ["wrap first in", "wrap last in"],
                 r"after ([\d,]+) takings first in, first out, and after ([\d,]+) last in", rules)
        self.put("randomizer_demo --help", ["columns"], r"no line is wider than (\d+) columns",
                 run(demo, "--help"))

    def _long_sessions(self, program):
        out = run(program, "--gtest_filter=*EachRow*:*Spacing*:*Churn*")
        tests = dict(re.findall(r"\[ RUN +\] LongSessionTest\.(\w+)\n(.*?)\[ +(?:OK|FAILED) +\]",
                                out, re.S))
        each_row = tests.get("EachRowOfTheLongSessionTable", "")
        spacing = tests.get("LoadsThatResetTheCountersAtEachSpacing", "")
        churn = tests.get("TheChurnAtWhichALastInFirstOutNewcomerIsFirstSkipped", "")
        self.table_sessions = dict(stretches_of(each_row))
        # The table of loads follows its sessions, a row each in the same order; those a load
        # every 30,000 passes apart are the first table's sessions with counters reset.
        rows = re.findall(r"^\| ([\d,]+) passes \| ((?:first|last) in, first out) \| (\d+) \| "
                          r"(\d+) \|$", spacing, re.M)
        for (model, stretches), (passes, reuse, armed, skipped) in zip(stretches_of(spacing), rows):
            self.loads[(int(passes.replace(",", "")), reuse)] = (armed, skipped)
            if passes.replace(",", "") == "30000":
                self.table_sessions[model] = stretches
        if not rows:
            self.failures.append("long_session_test printed no table of loads")
        command = "long_session_test --gtest_filter='*Churn*'"
        self.put(command, ["first skipping churn"], r"first newcomer skipped at (\d+)", churn)
        sessions = stretches_of(churn)
        if sessions:
            last = sessions[-1][1]["all"]
            for name, value in (("churn passes", last[2]), ("churn armed", last[3]),
                                ("churn skipped", last[5])):
                self.figures[name] = (value, command)
        else:
            self.failures.append("long_session_test printed no churn session")

    def _unusable(self, program):
        command = "plugin_tests --gtest_filter='*Unusable*'"
        out = run(program, "--gtest_filter=*Unusable*")
        self.put(command, ["random MiB"], r"unusable: (\d+) MiB of random bytes", out)
        self.put(command, ["line MiB"], r"unusable: a (\d+) MiB line", out)
        self.put(command, ["number MiB"], r"unusable: a (\d+) MiB number", out)

    def _sources(self, root):
        self.put("ctest --preset windows, end_to_end_full (its kLoadCycles)", ["load cycles"],
                 r"constexpr int kLoadCycles = (\d+);",
                 (root / "tests" / "release" / "end_to_end_win32.cpp").read_text())
        self.put("ctest --preset fuzz -N -V (FUZZ_SECONDS)", ["fuzz seconds"],
                 r"set\(FUZZ_SECONDS (\d+)", (root / "tests" / "fuzz" / "CMakeLists.txt").read_text())
        self.put("packaging/Randomizer_Config.ini, the codes it lists", ["F3"], r"F3 +(\d+)",
                 (root / "packaging" / "Randomizer_Config.ini").read_text())
        shipped = (root / "bench" / "shipped_dll_win32.cpp").read_text()
        for name, value in re.findall(r"constexpr double (k\w+BoundNs) = ([\d.]+);", shipped):
            self.figures[name] = (str(float(value) / 1000), "bench/run.sh, the shipped DLL's bound")
        self.shipped_labels = re.findall(r'std::printf\("\| ([^|%]*?) \| %', shipped)

    def _bench(self, root, build):
        out = run(build / "randomizer_bench", "--benchmark_min_time=0.001")
        out += run(root / "bench" / "count_instructions.sh", build / "steady_state_probe")
        self.bench_rows = [[cell.strip() for cell in row.split("|")]
                           for row in re.findall(r"^\| (.*) \|$", out, re.M)
                           if not row.startswith(("figure", "---"))]

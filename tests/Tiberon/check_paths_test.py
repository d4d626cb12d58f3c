#!/usr/bin/env python3
"""scripts/check-paths on a small tree: it names every line where a wide path meets a file-system path
outside FileHelper's pair, in each form the product had, and passes the narrow forms, the pair itself
and the test files beside the tools. Exit 0 when it does."""
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]
# (text, whether the check names it)
lines = [
    ('const auto a = std::filesystem::path(job->JobFileFullPath()).filename().wstring();', True),
    ('return std::filesystem::is_regular_file(std::filesystem::path(path), error);', True),
    ('const std::wstring b = FileHelper::wide_path_get(FileHelper::fs_path(folder) / (stem + L".prt"));', True),
    ('boost::filesystem::remove(boost::filesystem::path(file), error);', True),
    ('void Take(const std::wstring& wide) { std::filesystem::exists(wide, error); }', True),
    ('const fs::path c = fs::path("HotImages") / "Prns";', False),
    ('const fs::path d = FileHelper::fs_path(wide) / "Prns";', False),
    ('const std::wstring e = FileHelper::wide_path_get(d.filename());', False),
    ('const fs::path f = fs::path(d.native());', False),
    ('// the old form read .wstring() here', False),
    # Judged on the argument alone: a narrow read of the path made does not make its argument narrow.
    ('KLOG(Error) << boost::filesystem::path(s.p).string() << " is one of the jobs";', True),
    ('const std::string i = std::filesystem::path(s.p).string();', True),
    ('const fs::path j = fs::path(d.string()) / s.p;', False),
    ('const fs::path k = fs::path(d.native() + s.p);', True),
    ('const fs::path l = fs::path(")") / fs::path(s.p);', True),
    ('const fs::path m = fs::path("(") / "x";', False),
    # An argument that goes on past the line.
    ('const std::string n = boost::filesystem::path(', True),
    ('    s.p).string();', False),
]
failed = []
with tempfile.TemporaryDirectory() as tree:
    os.makedirs(os.path.join(tree, "Src", "Area"))
    os.makedirs(os.path.join(tree, "Platform", "Tiberon"))
    os.makedirs(os.path.join(tree, "tests", "Pipeline"))
    with open(os.path.join(tree, "Src", "Area", "Code.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(text for text, _ in lines) + "\n")
    with open(os.path.join(tree, "Platform", "Tiberon", "FileHelper.cpp"), "w", encoding="utf-8") as f:
        f.write("return std::filesystem::path(native_path_get(path)).wstring();\n")
    with open(os.path.join(tree, "tests", "Pipeline", "QueueTest.cpp"), "w", encoding="utf-8") as f:
        f.write("const std::wstring g = (folder / \"x\").wstring();\n")
    with open(os.path.join(tree, "tests", "Pipeline", "tool.cpp"), "w", encoding="utf-8") as f:
        f.write("const std::wstring h = (folder / \"x\").wstring();\n")
    run = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
    named = sorted(line.split(":")[0] + ":" + line.split(":")[1] for line in run.stdout.splitlines())
    expected = sorted([f"Src/Area/Code.cpp:{i + 1}" for i, (_, bad) in enumerate(lines) if bad] + ["tests/Pipeline/tool.cpp:1"])
    if named != expected:
        failed.append(f"named {named}, expected {expected}\n{run.stdout}")
    if run.returncode != 1:
        failed.append(f"exit {run.returncode} on a tree with faults, expected 1")
    for name in ("Src/Area/Code.cpp", "tests/Pipeline/tool.cpp"):
        os.remove(os.path.join(tree, name))
    clean = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
    if clean.returncode != 0:
        failed.append(f"exit {clean.returncode} on a clean tree: {clean.stdout}")
for failure in failed:
    print(failure)
sys.exit(1 if failed else 0)

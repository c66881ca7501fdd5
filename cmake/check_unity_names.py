#!/usr/bin/env python3
"""The unity name check, run by CTest. Sources compile in unity batches (cmake/OrvVelmo.cmake),
so the anonymous namespaces of a batch's sources are one namespace, and their `static` names
share one scope too. Two sources giving such a name each their own meaning do not always fail to
compile: functions of different parameters become one overload set, and a call in one file may
quietly take the other file's function. Every name declared in an anonymous namespace, or
`static` at namespace scope, must be declared by only one source of its batch; the name alone
counts, whatever named namespace encloses it, since a nearer scope's name hides a farther one's.

The batches are the ones the build wrote: those unity_batches.txt of the build folder lists (or,
in a build folder without it, every *_batches/batch_N.cxx under it), each including its sources
by their path from the checkout. A batch file on disk that the list does not name was left by a
removed or renamed target, and a source a batch names that is gone was removed since: both are
named in a note and pass, since the build compiles neither.

usage: check_unity_names.py BUILD_FOLDER (from the checkout), or --selftest"""

import os
import re
import sys
import tempfile

from check_qobject_lookups import blanked

BATCH_LIST = "unity_batches.txt"
BATCH_INCLUDE = re.compile(r'^#include "([^"]+)"$', re.M)
# A preprocessor line with its continuations.
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
STOP = re.compile(r"[{};]")
STOP_MARK = re.compile(r"[<>({\[;=]")
NAMESPACE_HEAD = re.compile(r"\b(?:inline\s+)?namespace\s*((?:\w+\s*::\s*)*\w+)?\s*$")
EXTERN_BLOCK = re.compile(r"\bextern\s*$")  # extern "C", its string blanked
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
MACRO_CALL = re.compile(r"\s*[A-Z][A-Z0-9_]*\s*\(")
CLASS_HEAD = re.compile(r"(?:class|struct|union|enum(?:\s+(?:class|struct))?)\s+"
                        r"(?:alignas\s*\([^)]*\)\s*)?(?:\w+_EXPORT\s+)?(\w+)\s*(?:final\b|:|\{|$)")
SPECIFIERS = re.compile(r"(?:(?:static|inline|constexpr|constinit|const|volatile|thread_local"
                        r"|extern|\[\[[^\]]*\]\])\s*)*")
OPERATOR = re.compile(r"\boperator\s*(\(\s*\)|\[\s*\]|[^\s(]+|\w+)\s*\(")
KEYWORDS = {"void", "int", "bool", "char", "auto", "double", "float", "long", "short",
            "unsigned", "signed", "const", "constexpr", "decltype", "static", "inline"}


def without_directives(text):
    return DIRECTIVE.sub(lambda m: "\n".join(" " * len(p) for p in m.group(0).split("\n")), text)


def matching_braces(text):
    """For each opening brace's offset, the offset of the brace that closes it."""
    closing, open_ = {}, []
    for brace in re.finditer(r"[{}]", text):
        if brace.group(0) == "{":
            open_.append(brace.start())
        elif open_:
            closing[open_.pop()] = brace.start()
    return closing


def skip_template_heads(head):
    """The head without its leading `template <...>` parameter lists."""
    while True:
        match = re.match(r"\s*template\s*<", head)
        if not match:
            return head
        depth, at = 1, match.end()
        while at < len(head) and depth:
            depth += {"<": 1, ">": -1}.get(head[at], 0)
            at += 1
        head = head[at:]


def skip_macro_calls(head):
    """The head without the calls of macros (NAME(...)) that open it, when more follows."""
    while True:
        match = MACRO_CALL.match(head)
        if not match:
            return head
        depth, at = 1, match.end()
        while at < len(head) and depth:
            depth += {"(": 1, ")": -1}.get(head[at], 0)
            at += 1
        if not head[at:].strip():
            return head
        head = head[at:]


def first_stop(head):
    """Where the declarator's name ends: the first `(`, `=`, `{`, `[` or `;` outside template
    brackets, or the end."""
    depth = 0
    for mark in STOP_MARK.finditer(head):
        at, char = mark.start(), mark.group(0)
        if char == "<":
            depth += 1
        elif char == ">" and depth:
            depth -= 1
        elif depth == 0 and char in "({[;":
            return at
        elif depth == 0 and char == "=" and head[at - 1:at] not in ("=", "<", ">", "!") \
                and head[at + 1:at + 2] != "=":
            return at
    return len(head)


def declared_name(head):
    """The name a namespace-scope declaration declares, or None (a using-directive, a macro's
    call, a qualified definition, an unnamed enum)."""
    head = skip_macro_calls(skip_template_heads(head)).strip()
    if not head or head.startswith("using namespace") or head.startswith("static_assert"):
        return None
    alias = re.match(r"using\s+(\w+)\s*=", head)
    if alias:
        return alias.group(1)
    brought = re.match(r"using\s+(?:typename\s+)?[\w:]*::\s*(\w+)\s*$", head)
    if brought:
        return brought.group(1)
    if head.startswith("using"):
        return None
    if head.startswith("typedef"):
        names = IDENTIFIER.findall(re.sub(r"\{\}", " ", head))
        return names[-1] if len(names) > 1 else None
    body = head[SPECIFIERS.match(head).end():]
    kind = CLASS_HEAD.match(body)
    if kind:
        return kind.group(1)
    if re.match(r"(?:class|struct|union|enum)\b", body):
        return None
    operator = OPERATOR.search(head[:first_stop(head) + 1] if "operator" in head else "")
    if operator:
        return "operator" + re.sub(r"\s", "", operator.group(1))
    before = head[:first_stop(head)].rstrip()
    name = re.search(r"(::\s*)?([A-Za-z_]\w*)$", before)
    if not name or name.group(1) or name.group(2) in KEYWORDS:
        return None
    if not before[:name.start()].strip() and MACRO_CALL.match(head):
        return None
    return name.group(2)


def ends_at_body(head):
    """Whether a declaration whose body just closed needs no `;`: a function's definition."""
    head = skip_template_heads(head)
    body = head[SPECIFIERS.match(head).end():].lstrip()
    if re.match(r"(?:class|struct|union|enum|typedef|using)\b", body):
        return False
    if "operator" in head and OPERATOR.search(head):
        return True
    stop = first_stop(head)
    return stop < len(head) and head[stop] == "("


def file_scope_names(text):
    """(name, line, alias) of every name declared in an anonymous namespace or `static` at
    namespace scope in a source; alias is the text of a `using` declaration, which sources may
    repeat word for word (it names the same thing again), else None."""
    text = without_directives(blanked(text))
    closing = matching_braces(text)
    found = []

    def note(head, start, anonymous):
        if not anonymous and "static" not in head:
            return
        statement = skip_macro_calls(skip_template_heads(head)).lstrip()
        if anonymous or re.match(r"static\b(?!_)", statement):
            name = declared_name(head)
            if name:
                offset = start + len(head) - len(statement)
                alias = " ".join(statement.split()) if statement.startswith("using") else None
                found.append((name, text.count("\n", 0, offset) + 1, alias))

    def scope(start, end, anonymous):
        statement, head = start, ""
        at = start
        while at < end:
            stop = STOP.search(text, at, end)
            if not stop:
                break
            head += text[at:stop.start()]
            char = stop.group(0)
            if char == "}":
                return
            if char == ";":
                note(head, statement, anonymous)
                statement, head, at = stop.end(), "", stop.end()
                continue
            close = closing.get(stop.start(), end)
            space = NAMESPACE_HEAD.search(head)
            extern = EXTERN_BLOCK.search(head)
            if space or extern:
                before = head[:(space or extern).start()]
                if before.strip():
                    note(before, statement, anonymous)
                inner_anonymous = anonymous or (space is not None and not space.group(1))
                scope(stop.end(), close, inner_anonymous)
                statement, head, at = close + 1, "", close + 1
                continue
            if ends_at_body(head):
                note(head, statement, anonymous)
                statement, head = close + 1, ""
            else:
                head += "{}"
            at = close + 1

    scope(0, len(text), False)
    return found


def batch_clashes(root, batches, missing):
    """Per batch, each name that more than one of its sources declares, with where; each source
    a batch names that is not in the checkout goes to `missing`."""
    names_of = {}
    for batch in sorted(batches):
        with open(batch, encoding="utf-8") as listing:
            sources = BATCH_INCLUDE.findall(listing.read())
        declared = {}
        for source in sources:
            if not os.path.isfile(os.path.join(root, source)):
                missing.append((batch, source))
                continue
            if source not in names_of:
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                    names_of[source] = file_scope_names(f.read())
            for name, line, alias in names_of[source]:
                declared.setdefault(name, {}).setdefault(source, (line, alias))
        for name, where in sorted(declared.items()):
            aliases = {alias for _, alias in where.values()}
            if len(where) > 1 and (len(aliases) > 1 or None in aliases):
                yield batch, name, {source: line for source, (line, _) in where.items()}


def batches_under(folder):
    for directory, _, names in os.walk(folder):
        if directory.endswith("_batches"):
            for name in names:
                if re.fullmatch(r"batch_\d+\.cxx", name):
                    yield os.path.join(directory, name)


def listed_batches(folder):
    """The batches the build lists, or None for a build folder that lists none."""
    try:
        with open(os.path.join(folder, BATCH_LIST), encoding="utf-8") as listing:
            return [os.path.realpath(line) for line in listing.read().splitlines() if line]
    except FileNotFoundError:
        return None


def report(root, folder):
    """The clashes, and the notes on what was passed over."""
    folder = os.path.realpath(folder)
    on_disk = {os.path.realpath(batch) for batch in batches_under(folder)}
    listed = listed_batches(folder)
    batches = on_disk if listed is None else {batch for batch in listed if batch in on_disk}
    notes = [f"{os.path.relpath(batch, folder)}: not in this build, passed over"
             for batch in sorted(on_disk - batches)]
    missing, lines = [], []
    for batch, name, where in batch_clashes(root, batches, missing):
        places = ", ".join(f"{source}:{line}" for source, line in sorted(where.items()))
        lines.append(f"{os.path.relpath(batch, folder)}: {name} in {places}")
    notes += [f"{os.path.relpath(batch, folder)}: {source} is gone, passed over"
              for batch, source in missing]
    return lines, notes


def selftest():
    """Helpers of one name in two sources of a batch, in the forms a declaration takes; names
    that must not count: members, locals, qualified definitions, macros, comments, strings."""
    files = {
        "a.cpp": "#include <x>\n#define HELPER(x) {\n"
                 "namespace Kit {\nnamespace {\n"
                 "constexpr int kLimit = 3;\n"
                 "template <typename T = int> QString label(T value) { return {}; }\n"
                 "struct Row {\n    int column;\n    static void member();\n};\n"
                 "const auto pick = [](int x) { static int local = 0; return x; };\n"
                 "bool operator==(const Row&, const Row&) { return true; }\n"
                 "enum class Kind { One };\n"
                 "using Rows = QList<Row>;\n"
                 "using Scheme = Design::ColorScheme;\nusing Support::now;\nusing Support::settle;\n"
                 "// void commented();\n"
                 "}\n\nvoid Row::member() {}\n}\n"
                 "Q_DECLARE_METATYPE(Kit::Row)\n"
                 "static QHash<int, std::function<void(int)>> handlers;\n",
        "b.cpp": "namespace {\nusing Scheme = Design::ColorScheme;\nusing  Support::now;\n"
                 "void settle(QWidget* window);\nQString label(const QDate& day, int width = 2)\n{\n"
                 "    const char* text = \"namespace { int kLimit; }\";\n    return {};\n}\n"
                 "class Kind final : public QObject {\n    Q_OBJECT\n};\n"
                 "QList<int> Rows{1, 2};\n"
                 "}\nnamespace Other {\nstatic bool operator==(const A&, const A&);\n"
                 "static void handlers(int) {}\n"
                 "void member() {}\nint pick = 2;\n}\n"
                 "TEST(Suite, Case)\n{\n    Row kLimit;\n}\n",
        "c.cpp": "namespace { void label(); }\n",
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        folder = os.path.join(root, "build", "Kit_batches")
        os.makedirs(folder)
        with open(os.path.join(folder, "batch_0.cxx"), "w", encoding="utf-8") as out:
            out.write('#include "a.cpp"\n#include "b.cpp"\n')
        with open(os.path.join(folder, "batch_1.cxx"), "w", encoding="utf-8") as out:
            out.write('#include "c.cpp"\n#include "removed.cpp"\n')
        build = os.path.join(root, "build")
        found, notes = report(root, build)
        # A target that is gone left its batch, which names a source that is gone and
        # sources whose names clash: the list of this build leaves it out.
        stale = os.path.join(build, "Old_batches")
        os.makedirs(stale)
        with open(os.path.join(stale, "batch_0.cxx"), "w", encoding="utf-8") as out:
            out.write('#include "a.cpp"\n#include "b.cpp"\n#include "renamed.cpp"\n')
        with open(os.path.join(build, BATCH_LIST), "w", encoding="utf-8") as out:
            out.write("".join(os.path.join(folder, f"batch_{i}.cxx") + "\n" for i in (0, 1, 2)))
        listed_found, listed_notes = report(root, build)
    expected = [
        "Kit_batches/batch_0.cxx: Kind in a.cpp:13, b.cpp:10",
        "Kit_batches/batch_0.cxx: Rows in a.cpp:14, b.cpp:13",
        "Kit_batches/batch_0.cxx: handlers in a.cpp:24, b.cpp:17",
        "Kit_batches/batch_0.cxx: label in a.cpp:6, b.cpp:5",
        "Kit_batches/batch_0.cxx: operator== in a.cpp:12, b.cpp:16",
        "Kit_batches/batch_0.cxx: settle in a.cpp:17, b.cpp:4",
    ]
    expected_notes = ["Kit_batches/batch_1.cxx: removed.cpp is gone, passed over"]
    expected_listed_notes = ["Old_batches/batch_0.cxx: not in this build, passed over"] + \
        expected_notes
    for what, want, got in (("clashes", expected, found), ("notes", expected_notes, notes),
                            ("listed clashes", expected, listed_found),
                            ("listed notes", expected_listed_notes, listed_notes)):
        if got != want:
            return f"self-test, {what}: expected {want}, found {got}"
    return 0


def main(arguments):
    if arguments == ["--selftest"]:
        return selftest()
    if len(arguments) != 1:
        return "usage: check_unity_names.py BUILD_FOLDER (from the checkout), or --selftest"
    found, notes = report(os.getcwd(), arguments[0])
    if notes:
        print("\n".join(notes))
    if found:
        print("\n".join(found))
        print("Sources of one unity batch share their anonymous namespaces and static names: "
              "rename one of each pair, or make one shared helper where both are the same code.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

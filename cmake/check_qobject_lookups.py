#!/usr/bin/env python3
"""The meta-object lookup check, run by CTest. findChild<T>, findChildren<T> and qobject_cast<T>
go by T's meta-object. A class of ours without Q_OBJECT has its base's, so the lookup matches
every object of the base class and no compiler error says so (qobject_cast asserts it, the
finders do not). Every such lookup of a class declared in src, tests, bench or tools must name
a class that declares Q_OBJECT itself; Q_GADGET is not enough. A lookup by a function
template's parameter is checked at the template's callers and against its default."""

import os
import re
import sys
import tempfile

ROOTS = ("src", "tests", "bench", "tools")
# Comments, string and character literals, blanked so that no brace or name in them counts.
LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
                     r"|'(?:\\.|[^'\\\n])'", re.S)
# Each pattern starts with a lookahead of its first characters, which makes the scan fast.
SCOPE = re.compile(r"(?=[{}nQcs])(?:\bnamespace\s+(\w+(?:::\w+)*)?\s*\{"
                   r"|\b(class|struct)\s+(?:\w+_EXPORT\s+)?(\w+(?:::\w+)*)\s*(?:final\s*)?"
                   r"(?::(?!:)[^;{}]*)?\{"
                   r"|[{}]|\bQ_OBJECT\b)")
LOOKUP = re.compile(r"(?=[fq])\b(findChildren|findChild|qobject_cast)\s*<\s*(?:const\s+)?"
                    r"(::)?(\w+(?:::\w+)*)\s*(?:const\s*)?\*?\s*>")
TEMPLATE = re.compile(r"\btemplate\s*<([^<>]*(?:<[^<>]*>[^<>]*)*)>([^;{(]*)\(")
PARAMETER = re.compile(r"\b(?:class|typename)\s+(\w+)(?:\s*=\s*(?:::)?(\w+(?:::\w+)*))?")


def blanked(text):
    """The text with its comments and literals turned to spaces, lines kept."""
    return LITERAL.sub(lambda m: "\n".join(" " * len(p) for p in m.group(0).split("\n")), text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def declared_classes(path, text):
    """(qualified name, line, whether it declares Q_OBJECT) of each class defined in a file."""
    stack, found = [], []
    for match in SCOPE.finditer(text):
        token = match.group(0)
        if token.startswith("namespace"):
            stack.append(["namespace", match.group(1) or "", None, False])
        elif match.group(2):
            if re.search(r"\benum\s*$", text[max(0, match.start() - 16):match.start()]):
                stack.append(["block", "", None, False])
            else:
                stack.append(["class", match.group(3), line_of(text, match.start()), False])
        elif token == "{":
            stack.append(["block", "", None, False])
        elif token == "}":
            if not stack:
                continue
            kind, name, line, has_macro = stack.pop()
            if kind == "class":
                outer = [entry[1] for entry in stack if entry[0] != "block" and entry[1]]
                found.append(("::".join(outer + [name]), line, has_macro))
        elif stack and stack[-1][0] == "class":
            stack[-1][3] = True
    return found


def sources(roots):
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in sorted(names):
                if name.endswith((".h", ".hpp", ".cpp")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8", errors="replace") as source:
                        yield os.path.normpath(path), blanked(source.read())


def named(classes, written, path):
    """The classes a written name may mean: those it names as a whole or by a qualified tail,
    defined in a header or in the using file, the ones of the using file first."""
    matching = [c for c in classes.get(written.split("::")[-1], [])
                if (c["name"] == written or c["name"].endswith("::" + written))
                and (c["path"] == path or not c["path"].endswith(".cpp"))]
    local = [c for c in matching if c["path"] == path]
    return local or matching


def body_end(text, offset):
    """Where the body that opens after `offset` closes, or -1 for a declaration without one."""
    opening = re.compile(r"[{;]").search(text, offset)
    if not opening or opening.group(0) == ";":
        return -1
    depth = 0
    for brace in re.compile(r"[{}]").finditer(text, opening.start()):
        depth += 1 if brace.group(0) == "{" else -1
        if depth == 0:
            return brace.end()
    return len(text)


def template_parameter(text, offset, name):
    """(function name, default) of the function template around `offset` whose parameter is
    `name`, or None."""
    for match in TEMPLATE.finditer(text, 0, offset):
        for parameter in PARAMETER.finditer(match.group(1)):
            function = re.findall(r"\w+", match.group(2))
            if parameter.group(1) == name and function and body_end(text, match.end()) > offset:
                return function[-1], parameter.group(2)
    return None


def offences(roots):
    files = dict(sources(roots))
    classes = {}  # by unqualified name
    for path, text in files.items():
        for name, line, q_object in declared_classes(path, text):
            classes.setdefault(name.split("::")[-1], []).append(
                {"name": name, "path": path, "line": line, "q_object": q_object})

    def lacking(written, path):
        return [c for c in named(classes, written, path) if not c["q_object"]]

    def explain(where, call, written, missing):
        for c in missing:
            yield (f"{where}: {call}<{written}> matches every object of {c['name']}'s base class: "
                   f"{c['name']} ({c['path']}:{c['line']}) does not declare Q_OBJECT")

    # A plain search finds the few files that name a lookup, much faster than the pattern would.
    looking = ((p, t) for p, t in sorted(files.items())
               if "findChild" in t or "qobject_cast" in t)
    for path, text in looking:
        for match in LOOKUP.finditer(text):
            call, written = match.group(1), match.group(3)
            where = f"{path}:{line_of(text, match.start())}"
            template = None if match.group(2) else template_parameter(text, match.start(), written)
            if not template:
                # Not a class of ours is Qt's own, or one of no concern here.
                yield from explain(where, call, written, lacking(written, path))
                continue
            function, default = template
            if default:
                yield from explain(f"{where} (the default of {function})", call, default,
                                   lacking(default, path))
            callers = files.items() if path.endswith((".h", ".hpp")) else [(path, text)]
            for caller, caller_text in ((c, t) for c, t in callers if function in t):
                for use in re.finditer(rf"\b{function}\s*<\s*(?:::)?(\w+(?:::\w+)*)",
                                       caller_text):
                    argument = use.group(1)
                    at = f"{caller}:{line_of(caller_text, use.start())} (through {function})"
                    yield from explain(at, call, argument, lacking(argument, caller))


def selftest():
    """Classes with and without the macro, in a namespace and nested, a gadget, a template
    helper with a default, and names in comments and strings that must not count."""
    files = {
        "src/Kit/Plain.h": "namespace Kit {\nclass KIT_EXPORT Plain : public QLabel {\n"
                           "public:\n    using QLabel::QLabel;\n};\n"
                           "class Marked final : public QLabel {\n    Q_OBJECT\n"
                           "    class Inner : public QWidget {\n    };\n};\n"
                           "struct Gadget : QWidget {\n    Q_GADGET\n};\n}\n",
        "tests/KitTest.cpp": '#include "Kit/Plain.h"\n'
                             "template <class T = Kit::Plain> T* first(QWidget* root)\n"
                             "{\n    return root->findChild<T*>();\n}\n"
                             "void test(QWidget* root)\n{\n"
                             "    root->findChildren<Kit::Plain*>();\n"
                             "    root->findChild<Kit::Marked*>();\n"
                             "    qobject_cast<const Gadget*>(root);\n"
                             "    // root->findChild<Kit::Plain*>();\n"
                             '    auto text = "findChild<Plain*>";\n'
                             "    root->findChildren<QLabel*>();\n"
                             "    root->findChild<\n        Kit::Marked::Inner *>();\n"
                             "    first<Kit::Marked>(root);\n    first<Plain>(root);\n}\n",
        "src/Kit/Row.h": "namespace Kit {\nstruct Row {\n    int column;\n};\n}\n",
        "tests/LocalTest.cpp": "namespace {\nclass Plain : public QWidget {\n    Q_OBJECT\n};\n}\n"
                               "void test(QWidget* root) { root->findChild<Plain*>(); }\n"
                               "template <class Row> QList<Row*> rows(QWidget* root)\n"
                               "{\n    return root->findChildren<Row*>();\n}\n",
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        here = os.getcwd()
        os.chdir(root)
        try:
            found = list(offences(["src", "tests"]))
        finally:
            os.chdir(here)
    plain = "Kit::Plain (src/Kit/Plain.h:2) does not declare Q_OBJECT"
    expected = [
        f"tests/KitTest.cpp:4 (the default of first): findChild<Kit::Plain> matches every object "
        f"of Kit::Plain's base class: {plain}",
        f"tests/KitTest.cpp:17 (through first): findChild<Plain> matches every object of "
        f"Kit::Plain's base class: {plain}",
        f"tests/KitTest.cpp:8: findChildren<Kit::Plain> matches every object of Kit::Plain's "
        f"base class: {plain}",
        "tests/KitTest.cpp:10: qobject_cast<Gadget> matches every object of Kit::Gadget's base "
        "class: Kit::Gadget (src/Kit/Plain.h:11) does not declare Q_OBJECT",
        "tests/KitTest.cpp:14: findChild<Kit::Marked::Inner> matches every object of "
        "Kit::Marked::Inner's base class: Kit::Marked::Inner (src/Kit/Plain.h:8) does not "
        "declare Q_OBJECT",
    ]
    return 0 if found == expected else f"self-test: expected {expected}, found {found}"


def main(arguments):
    if arguments == ["--selftest"]:
        return selftest()
    if arguments:
        return "usage: check_qobject_lookups.py (from the checkout), or --selftest"
    found = list(offences([r for r in ROOTS if os.path.isdir(r)]))
    if found:
        print("\n".join(found))
        print("Add Q_OBJECT to the named class (and build its header through moc), or look the "
              "object up another way.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

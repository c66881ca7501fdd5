#!/usr/bin/env python3
"""The platform-words check, run by CTest. Every text of src/, packages/ and data/ a user may
read says the Linux thing: no string literal, and no line of a document the program shows or
installs (the legal Markdown, the desktop entry and metadata templates), names Apple's devices,
services, places or tools (Apple, App Store, iCloud, CloudKit, Mac, macOS, Keychain, Xcode,
Swift..., FoundationModels, Finder, Spotlight, Safari, Siri, Touch ID, iPhone, "Ajustes do
Sistema", "Preferências do Sistema"...), nor the "Notas" app ("no Notas", "o Notas"). Apple
stays where it is the sign-in provider the forum's identity really goes through ("com a
Apple", "autorização da Apple", "Conta Apple", "Sign in with Apple", appleid.apple.com). A word
inside an identifier (com.apple.dt.Xcode, XCODE_RUNNING_FOR_PREVIEWS, macOSVersion) is not a
text. Adjacent literals are read as the one text the compiler makes of them."""

import os
import re
import sys
import tempfile

ROOTS = ("src", "packages", "data")
SOURCES = (".h", ".hpp", ".cpp")
# Read whole, every line a text: what the program shows or installs as it stands.
DOCUMENTS = (".md", ".in")
# Comments, raw and plain string literals, character literals, in source order.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|[uUL])?R"([^(\s]*)\((.*?)\)\1"'
                   r'|(?:u8|[uUL])?"((?:\\.|[^"\\\n])*)"|\'(?:\\.|[^\'\\\n])+\'', re.S)
INCLUDE = re.compile(r"^[ \t]*#[ \t]*include\b[^\n]*", re.M)
WORD = re.compile(r"(?<![\w./-])(Apple|App Store|iCloud|CloudKit|Macs?|macOS|Keychain|Xcode"
                  r"|Swift\w*|FoundationModels|Finder|Spotlight|Safari|Siri|Touch ID|Face ID"
                  r"|iPhone|iPad|AirDrop|Time Machine|Launchpad|Dock"
                  r"|Ajustes do Sistema|Preferências do Sistema)(?![\w]|[./-]\w)")
NOTES_APP = re.compile(r"\b(?:[Oo]|[Nn]o|[Dd]o|[Aa]o|[Pp]elo)\s+Notas\b")
SIGN_IN_PROVIDER = re.compile(r"\b(?:com|da|pela|na|a|A|[Cc]onta|login|sessão|credenciais"
                              r"|identidade)\s+Apple\b|Sign in with Apple|appleid\.apple\.com")
# Apple's own applications, which the provider's phrases ("da Apple") would otherwise let by.
APPLE_APP = re.compile(r"\b(?:Calendários?|Notas|Lembretes|Contatos|Fotos|Mapas|Mail|Música"
                       r"|Agenda|Saúde|Carteira)\s+da\s+Apple\b")


def texts(text):
    """(line, text) of each string literal, adjacent ones joined, outside comments and
    include lines."""
    text = INCLUDE.sub(lambda m: " " * len(m.group(0)), text)
    joined, start, end = None, 0, 0
    for match in TOKEN.finditer(text):
        literal = match.group(2) if match.group(2) is not None else match.group(3)
        if literal is None:
            continue
        if joined is not None and text[end:match.start()].strip() == "":
            joined += literal
        else:
            if joined is not None:
                yield text.count("\n", 0, start) + 1, joined
            joined, start = literal, match.start()
        end = match.end()
    if joined is not None:
        yield text.count("\n", 0, start) + 1, joined


def platform_words(literal):
    """The platform words a text names, the sign-in provider's phrases left out."""
    apps = ["Apple" for _ in APPLE_APP.finditer(literal)]
    rest = SIGN_IN_PROVIDER.sub(" ", APPLE_APP.sub(" ", literal))
    return apps + [m.group(1) for m in WORD.finditer(rest)] + [m.group(0) for m in
                                                               NOTES_APP.finditer(rest)]


def document_lines(text):
    """(line, text) of each non-empty line of a document."""
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip():
            yield number, line.strip()


def offences(roots):
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in sorted(names):
                if name.endswith(SOURCES):
                    read = texts
                elif name.endswith(DOCUMENTS):
                    read = document_lines
                else:
                    continue
                path = os.path.normpath(os.path.join(folder, name))
                with open(path, encoding="utf-8", errors="replace") as source:
                    content = source.read()
                for line, literal in read(content):
                    words = platform_words(literal)
                    if words:
                        yield f"{path}:{line}: {', '.join(words)} in \"{literal}\""


def selftest():
    """Texts that name the platform, split across literals, in raw strings; and what must not
    count: comments, includes, identifiers, the sign-in provider, the notes of a study."""
    source = (
        '#include "Calendar/Apple/EventKitClient.h"\n'
        '// "Calendário Apple" in a comment\n'
        'const auto a = QStringLiteral("Conecte o Calendário Apple antes de salvar.");\n'
        'const auto b = QStringLiteral("Sincronizar pelo "\n    "iCloud");\n'
        'const auto c = u"com.apple.dt.Xcode";\n'
        'const auto d = QStringLiteral("XCODE_RUNNING_FOR_PREVIEWS");\n'
        'const auto e = QStringLiteral("Iniciar sessão com a Apple");\n'
        'const auto f = QStringLiteral("Sign in with Apple, appleid.apple.com");\n'
        'const auto g = R"(testes em dois Macs)";\n'
        'const auto h = QStringLiteral("macOSVersion");\n'
        'const auto i = QStringLiteral("Abrir no Notas");\n'
        'const auto j = QStringLiteral("Notas de estudo");\n'
        "const char k = '\"';\n"
        'const auto l = QStringLiteral("Separar modelos SwiftData por arquivo");\n'
        'const auto m = u"Apple";\n'
        'const auto n = QStringLiteral("Fora da App Store");\n'
        'const auto o = QStringLiteral("Abra os Ajustes do Sistema e permita o acesso.");\n'
        'const auto p = QStringLiteral("Abra as Preferências do Sistema");\n'
        'const auto q = QStringLiteral("Mostrar no Finder");\n'
        'const auto r = QStringLiteral("Buscar com o Spotlight");\n'
        'const auto s = QStringLiteral("Use o Touch ID para confirmar");\n'
        'const auto t = QStringLiteral("Sincronizado com o seu iPhone");\n'
        'const auto u = QStringLiteral("Conecte o Calendário da Apple");\n'
        'const auto v = QStringLiteral("A autorização da Apple continua em appleid.apple.com");\n'
        'const auto w = QStringLiteral("Salvo no iCloud Drive neste Mac");\n'
    )
    documents = {
        os.path.join("src", "Settings", "resources", "legal", "privacy.md"):
            "# Privacidade\n\nOs dados ficam neste Mac e no iCloud.\n",
        os.path.join("data", "x.metainfo.xml.in"):
            "<summary>Tarefas</summary>\n<p>Abra pelo Finder.</p>\n",
        os.path.join("data", "notes.txt"): "neste Mac, not a document the program ships\n",
    }
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src"))
        with open(os.path.join(root, "src", "Texts.cpp"), "w", encoding="utf-8") as out:
            out.write(source)
        for relative, content in documents.items():
            os.makedirs(os.path.join(root, os.path.dirname(relative)), exist_ok=True)
            with open(os.path.join(root, relative), "w", encoding="utf-8") as out:
                out.write(content)
        here = os.getcwd()
        os.chdir(root)
        try:
            found = list(offences(["data", "src"]))
        finally:
            os.chdir(here)
    expected = [
        'data/x.metainfo.xml.in:2: Finder in "<p>Abra pelo Finder.</p>"',
        'src/Texts.cpp:3: Apple in "Conecte o Calendário Apple antes de salvar."',
        'src/Texts.cpp:4: iCloud in "Sincronizar pelo iCloud"',
        'src/Texts.cpp:10: Macs in "testes em dois Macs"',
        'src/Texts.cpp:12: no Notas in "Abrir no Notas"',
        'src/Texts.cpp:15: SwiftData in "Separar modelos SwiftData por arquivo"',
        'src/Texts.cpp:16: Apple in "Apple"',
        'src/Texts.cpp:17: App Store in "Fora da App Store"',
        'src/Texts.cpp:18: Ajustes do Sistema in "Abra os Ajustes do Sistema e permita o acesso."',
        'src/Texts.cpp:19: Preferências do Sistema in "Abra as Preferências do Sistema"',
        'src/Texts.cpp:20: Finder in "Mostrar no Finder"',
        'src/Texts.cpp:21: Spotlight in "Buscar com o Spotlight"',
        'src/Texts.cpp:22: Touch ID in "Use o Touch ID para confirmar"',
        'src/Texts.cpp:23: iPhone in "Sincronizado com o seu iPhone"',
        'src/Texts.cpp:24: Apple in "Conecte o Calendário da Apple"',
        'src/Texts.cpp:26: iCloud, Mac in "Salvo no iCloud Drive neste Mac"',
        'src/Settings/resources/legal/privacy.md:3: Mac, iCloud in '
        '"Os dados ficam neste Mac e no iCloud."',
    ]
    return 0 if found == expected else f"self-test: expected {expected}, found {found}"


def main(arguments):
    if arguments == ["--selftest"]:
        return selftest()
    if arguments:
        return "usage: check_platform_words.py (from the checkout), or --selftest"
    found = list(offences([r for r in ROOTS if os.path.isdir(r)]))
    if found:
        print("\n".join(found))
        print("Say what is true on Linux (docs/ARCHITECTURE.md, \"Words of the platform\").")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

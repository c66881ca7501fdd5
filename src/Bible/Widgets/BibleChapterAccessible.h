// What assistive technology sees of the reader's painted chapter: a list named after the
// chapter with one button per verse ("Versículo 16: …", valued "Selecionado para estudo" or
// "Não selecionado", with the row's hint and the note markers' summary), whose press toggles
// the verse as a click does, followed by the translation's information button.
#pragma once

namespace BibleChapterAccessible {

// Makes these interfaces for every chapter view created from now on.
void install();

} // namespace BibleChapterAccessible

// The texts of a double that stored and sent forms fix. Both use the shortest digits that read
// back as the same double; large and tiny magnitudes switch to an exponent the same way.
#pragma once

#include <QString>

namespace Platform::DoubleText {

// The platform's default text of a double: "3.0", "0.1", "1234.5", "0.0001", "1e-05",
// "1.5e+20", "-0.0", "nan", "inf". Whole numbers end in ".0"; exponents have a sign and at
// least two digits; the exponent form is used below 0.0001 and above 2^53.
QString description(double value);

// A finite double as a JSON number the way the platform's JSON encoder writes it: the
// description without a trailing ".0" ("3", "0.1", "1e+16").
QString jsonNumber(double value);

} // namespace Platform::DoubleText

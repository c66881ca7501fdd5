// Why a CSV text could not be read.
#pragma once

#include <QString>

enum class CSVParseError { unclosedQuote, tooManyRows };

QString description(CSVParseError error);

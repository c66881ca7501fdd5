// A letter, mark or digit of any script: what stays inside a word for the inbox rules and what
// a form body keeps literal. "_", "-" and every other punctuation, symbol or space is not.
#pragma once

namespace Platform {

bool isWordCharacter(char32_t scalar);

} // namespace Platform

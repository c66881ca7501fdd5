/*
 * Holds the parser's rule table as one constant shared by its callers. Each entry pairs a pattern
 * with cheap clues: fragments of which a match contains at least one, and a flag for patterns that
 * need a digit. Since a matched phrase is cut from the text, a rule whose phrase contains another
 * rule's word has to be tried first: «depois de amanhã» goes before «amanhã», and before the
 * low-priority word «depois».
 */
#include "CapturePatterns.h"

namespace NLTaskParsing {

const CapturePatterns& CapturePatterns::shared()
{
    // A function-local static is initialised once even when several threads arrive together. Where
    // a spelling varies, the clue is the part the spellings share, as «ter» for «terça» and
    // «terca» or «bado» for «sábado» and «sabado». A pattern extended with a new word needs a clue
    // for it too, or sentences with only that word would skip the rule.
    static const CapturePatterns compiled{
        .link = {IcuPattern(uR"(https?://[^\s]+)"), {u"://"}},
        .tag = {IcuPattern(uR"(#([\p{L}0-9_]+))"), {u"#"}},
        .project = {IcuPattern(uR"(@([\p{L}0-9_]+))"), {u"@"}},
        // «~1h30» is an hour and a half of effort: without this form the marker would fail the
        // word boundary after "h" and the time of day would read it as 01:30.
        .estimateHoursMinutes =
            {IcuPattern(uR"(~\s*(\d+)\s*(?:horas?|h|:)\s*([0-5]\d)\s*(?:minutos?|min|m)?\b)"),
             {u"~"},
             true},
        .estimate = {IcuPattern(uR"(~\s*(\d+)\s*(horas?|h|minutos?|min|m)\b)"), {u"~"}, true},
        .hourMarker = {IcuPattern(uR"(\b(?:as|às|à|a)?\s*([01]?\d|2[0-3])\s*h(?:\s*([0-5]\d))?\b)"),
                       {u"h"},
                       true},
        .clockTime = {IcuPattern(uR"(\b([01]?\d|2[0-3]):([0-5]\d)\b)"), {u":"}, true},
        .periods = {{
            {{IcuPattern(uR"(\bde manh[ãa]\b)"), {u"manh"}}, 9},
            {{IcuPattern(uR"(\b[aà] tarde\b)"), {u"tarde"}}, 14},
            {{IcuPattern(uR"(\bde tarde\b)"), {u"tarde"}}, 14},
            {{IcuPattern(uR"(\b[aà] noite\b)"), {u"noite"}}, 20},
            {{IcuPattern(uR"(\bde noite\b)"), {u"noite"}}, 20},
        }},
        .afterTomorrow = {IcuPattern(uR"(\bdepois de amanh[ãa]\b)"), {u"amanh"}},
        .inDays = {IcuPattern(uR"(\b(?:daqui a|em) (\d{1,2}) dias?\b)"), {u"dia"}, true},
        .nextWeek = {IcuPattern(uR"(\b(?:semana que vem|pr[oó]xima semana)\b)"), {u"semana"}},
        .tomorrow = {IcuPattern(uR"(\bamanh[ãa]\b)"), {u"amanh"}},
        .today = {IcuPattern(uR"(\bhoje\b)"), {u"hoje"}},
        .weekday =
            {IcuPattern(
                 uR"(\b(?:pr[oó]xim[ao] )?(segunda|ter[çc]a|quarta|quinta|sexta|s[áa]bado|domingo)(?:-feira)?\b)"),
             {u"segunda", u"ter", u"quarta", u"quinta", u"sexta", u"bado", u"domingo"}},
        .dayOfMonth = {IcuPattern(uR"(\bdia (\d{1,2})\b)"), {u"dia"}, true},
        .priorities = {{
            {{IcuPattern(uR"(\burgente\b)"), {u"urgente"}}, ParsedPriority::urgent},
            {{IcuPattern(uR"(\b(alta prioridade|prioridade alta|importante|alta)\b)"),
              {u"alta", u"importante"}},
             ParsedPriority::high},
            {{IcuPattern(uR"(\b(baixa prioridade|prioridade baixa|baixa|depois|algum dia)\b)"),
              {u"baixa", u"depois", u"algum"}},
             ParsedPriority::low},
        }},
    };
    return compiled;
}

} // namespace NLTaskParsing

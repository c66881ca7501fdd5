/*
 * Looks for word pieces in the folded question and returns one of three fixed questions. The
 * groups are tried in order, so a question naming both the original and a source gets the one
 * about the original.
 */
#include "Bible/Assistant/BibleVelmoReflection.h"

#include "Model/Common/SearchFolding.h"

namespace BibleVelmoReflection {

QString question(const QString& askedQuestion)
{
    const QString folded = SearchFolding::folded(askedQuestion);
    const auto mentions = [&folded](std::initializer_list<const char*> pieces) {
        for (const char* piece : pieces)
            if (folded.contains(QLatin1String(piece)))
                return true;
        return false;
    };
    // The pieces are stems: "hebra" finds both "hebraico" and "hebraica". They are written without
    // accents or capitals because they are compared with the folded text.
    if (mentions({"original", "greg", "hebra"}))
        return QStringLiteral("Qual palavra ou forma do original você gostaria de aprofundar?");
    if (mentions({"limit", "evidenc", "fonte"}))
        return QStringLiteral("Qual evidência ou limite você quer inspecionar primeiro?");
    return QStringLiteral("Que aspecto dessas evidências você gostaria de aprofundar agora?");
}

} // namespace BibleVelmoReflection

/*
 * Gives each rule action kind its Portuguese display title.
 */
#include "Model/Rules/RuleActionKind.h"

QString title(RuleActionKind kind)
{
    switch (kind) {
    case RuleActionKind::assign:
        return QStringLiteral("Atribuir tarefa/projeto");
    case RuleActionKind::setReviewStatus:
        return QStringLiteral("Definir status de revisão");
    case RuleActionKind::addTag:
        return QStringLiteral("Adicionar etiqueta");
    case RuleActionKind::createTask:
        return QStringLiteral("Criar tarefa");
    case RuleActionKind::notify:
        return QStringLiteral("Notificar");
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind lacks a title.
    return {};
}

// What assistive technology sees of the painted board: the board holds one list per column,
// named by its status with its task count; a column holds its cards, named by their titles,
// selectable and pressed to open the task's details; a card holds its status menu trigger
// ("Alterar estado", with the status as its value) and, on a card whose task waits on
// another, the lock ("Bloqueada"). The status menu's own button carries its status as its value.
#pragma once

#include <QAccessibleWidget>

class TaskBoardCanvas;

namespace TaskBoardAccessible {

// Makes these interfaces for every board surface and status menu button created from now on.
void install();

} // namespace TaskBoardAccessible

// What assistive technology sees of the calendar's painted grids: the grid, named after its
// mode, holds one button per card, named by the card's title with its time as the
// description, the hint "Abre os detalhes da reunião" on events and "Abrir detalhes da
// tarefa" on tasks, and a press action that does what a click does.
#pragma once

namespace CalendarGridAccessible {

// Makes these interfaces for every calendar grid created from now on.
void install();

} // namespace CalendarGridAccessible

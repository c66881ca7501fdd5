// What assistive technology sees of the dashboard's painted parts: the ring as "Tempo
// observado" with the total as its value; the chart, named "Tempo observado por intervalo, em
// minutos", holding one element per bar ("<bucket>, atribuído" or "<bucket>, sem atribuição"
// with its duration); each context row as a button labelled with its whole line, "Expandido"
// or "Recolhido" as its value and its hint, holding its matrix cells (the series and its
// duration, or "Sem registro"); and the totals line with its cells.
#pragma once

namespace DashboardAccessible {

// Makes these interfaces for every dashboard part created from now on.
void install();

} // namespace DashboardAccessible

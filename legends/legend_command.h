#pragma once
// SCTL (ALLTL): the legend of the chosen categories and legends, cell by cell in columns from
// the picked upper-left corner, under the title "工 程 地 质 图 例".
void sctlCommand();

#pragma once

#include "ui/export/table_cells.h"

#include <QString>

// Tab-separated text as spreadsheets paste it: a line for each row, ended by
// LF. The format has no quoting, so a tab or a line break inside a cell
// becomes a space rather than a new cell or row.
QString tabSeparated(const TableCells& cells);

// Comma-separated values as RFC 4180 gives them: records ended by CR LF, and
// a field that holds a comma, a double quote or a line break quoted, with its
// double quotes doubled. A comment, when given, is the first line, after "# ".
QString commaSeparated(const TableCells& cells, const QString& comment = QString());

#pragma once

#include "ui/export/table_cells.h"

#include <QString>

// Each takes a comment, which, when given, comes first, each of its lines
// after "# ", so that what made the table travels with it.

// Tab-separated text as spreadsheets paste it: a line for each row, ended by
// LF. The format has no quoting, so a tab or a line break inside a cell
// becomes a space rather than a new cell or row.
QString tabSeparated(const TableCells& cells, const QString& comment = QString());

// Comma-separated values as RFC 4180 gives them: records ended by CR LF, and
// a field that holds a comma, a double quote or a line break quoted, with its
// double quotes doubled.
QString commaSeparated(const TableCells& cells, const QString& comment = QString());

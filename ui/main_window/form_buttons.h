#pragma once

class QPushButton;

// The main window's buttons, whose commands the menus and the worksheets run.
struct FormButtons {
    QPushButton* save;
    QPushButton* load;
    QPushButton* train;
    QPushButton* showWeights;
    QPushButton* recognise;
    QPushButton* reset;
};

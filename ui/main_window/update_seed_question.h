#pragma once

class MemoryDocument;
class QWidget;

// Asks for the seed of the asynchronous orders, offering the one in use, and
// starts the orders afresh from the seed given.
void askForUpdateSeed(QWidget& window, MemoryDocument& document);

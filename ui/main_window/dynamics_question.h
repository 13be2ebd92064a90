#pragma once

class MemoryDocument;
class QWidget;

// Asks for the temperature of the stochastic update, offering the one in
// use, and turns that update on at the temperature given; a cancel keeps
// the update as it was.
void askForTemperature(QWidget& window, MemoryDocument& document);

// Asks for the covariance rule's threshold, offering the one in use.
void askForThreshold(QWidget& window, MemoryDocument& document);

#pragma once

class MemoryDocument;

// The network's rule, self-connections, threshold, update order and
// temperature kept between starts in the settings file: the document takes
// them as the last run left them, before the start's training trains by
// them, and every later change of them is written back.
void rememberNetwork(MemoryDocument& document);

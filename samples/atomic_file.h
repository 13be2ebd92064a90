#pragma once

// The file code lives in files/; this name stays for code that still includes it here.
#include "files/atomic_file.h"

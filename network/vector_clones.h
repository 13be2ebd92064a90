#pragma once

// The network's loops multiply 32-bit integers and count bits, which plain
// x86-64 code cannot do in vector registers; an AVX-512 or AVX2 copy of such
// a function, chosen when the program loads, runs several times faster
// wherever the processor has it.
// clang before 16 does not resolve such clones across translation units.
// HOPFIELD_NO_VECTOR_CLONES keeps the plain copy alone, for runtimes that must
// be up before any resolver runs (ThreadSanitizer's).
#if defined(HOPFIELD_NO_VECTOR_CLONES)
#define HOPFIELD_VECTOR_CLONES
#elif defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__APPLE__)
#define HOPFIELD_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define HOPFIELD_VECTOR_CLONES
#endif

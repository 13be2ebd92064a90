#!/bin/sh
# Runs a command, and every process it starts, with address randomisation off.
# clang 14's ThreadSanitizer wants the program's mappings in fixed ranges, and
# kernels that randomise with more than 28 bits (vm.mmap_rnd_bits) place them
# elsewhere: "FATAL: ThreadSanitizer: unexpected memory mapping". The
# personality flag holds for this process tree only and needs no root, where
# lowering vm.mmap_rnd_bits would need root and weaken the whole machine.
# Where the flag is refused (some containers' seccomp), the command runs as it
# is, and fails with that message only if the kernel does randomise that much.
if setarch "$(uname -m)" -R true 2>/dev/null; then
    exec setarch "$(uname -m)" -R "$@"
fi
exec "$@"

#pragma once

#include <csignal>
#include <sys/resource.h>

namespace hopfield::testing_support {

// A file size limit of 16 bytes, for as long as it lives, makes writes fail
// as a full disk would, though with EFBIG where a full disk gives ENOSPC.
class FullDisk {
public:
    FullDisk()
        : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

}  // namespace hopfield::testing_support

#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Testing {

/// While it lives, no file of this process grows past so many bytes, as on a disk that is full: a write past
/// it fails rather than ending the process. Writes to pipes and terminals are not held back.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomForAFile = 0) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        const rlimit lower{roomForAFile, old.rlim_max};
        oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    sighandler_t oldHandler = SIG_DFL;
};

} // namespace Testing

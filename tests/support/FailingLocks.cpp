#include "support/FailingLocks.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/file.h>

namespace Testing {
namespace {

std::atomic<int> failure = 0;

} // namespace

FailingLocks::FailingLocks(int error) {
    failure = error;
}

FailingLocks::~FailingLocks() {
    failure = 0;
}

} // namespace Testing

// Takes the place of the system's own for the whole of the tests, and is the system's own while no
// `FailingLocks` lives.
extern "C" int flock(int descriptor, int operation) noexcept {
    if (const int error = Testing::failure) {
        errno = error;
        return -1;
    }
    using Lock = int (*)(int, int);
    static const auto systemLock = reinterpret_cast<Lock>(::dlsym(RTLD_NEXT, "flock"));
    return systemLock(descriptor, operation);
}

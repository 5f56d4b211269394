#pragma once

namespace Testing {

/// While it lives, every file lock that this process asks for fails with the error, as on a file system that
/// cannot lock (ENOLCK, EOPNOTSUPP) or one that fails otherwise.
class FailingLocks {
public:
    explicit FailingLocks(int error);
    FailingLocks(const FailingLocks&) = delete;
    FailingLocks& operator=(const FailingLocks&) = delete;
    ~FailingLocks();
};

} // namespace Testing

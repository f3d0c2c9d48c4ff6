#pragma once
// A disk that takes no more bytes, for the tests of writes that fail: while a
// FullDisk is held, every write to a file of this process fails (the limit
// on file size is 0; the signal of an oversized write is ignored), and
// creating an empty file still succeeds, as on a disk without free blocks.
// release() ends it early, for instance when the first message box is shown.
#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mBefore);
        rlimit full = mBefore;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { release(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void release() { setrlimit(RLIMIT_FSIZE, &mBefore); }

private:
    rlimit mBefore{};
};
